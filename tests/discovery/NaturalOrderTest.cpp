#include "discovery/NaturalOrder.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>

using corvane::NaturalOrder;

// Each list is in natural order; the order is checked pairwise and by sorting a reversed copy.
TEST(NaturalOrder, DigitRunsByValueLettersWithoutCase)
{
    const QStringList cases[] = {
        {"Track2", "Track10", "track11", "Track100"},
        {"a.txt", "B.txt", "Zed.TXT", "zz.txt"},
        {"file1.txt", "file1a.txt", "file2.txt"},
        {"007 Bond", "8 Mile", "Alpha"}, // numbers before words
        {"v1.9.mp3", "v1.10.mp3", "v2.0.mp3"},
        {"x", "x1", "x01a"},
        {"", "0", "a"},
        {"disc 1 track 9", "disc 1 track 10", "disc 2 track 1"},
        {"99999999999999999999", "100000000000000000000"}, // beyond 64 bits
    };
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        SCOPED_TRACE(locale.name().toStdString());
        const NaturalOrder order(locale);
        for (const QStringList &expected : cases) {
            for (qsizetype i = 1; i < expected.size(); ++i) {
                EXPECT_TRUE(order.lessThan(expected[i - 1], expected[i]))
                    << expected[i - 1].toStdString() << " before " << expected[i].toStdString();
                EXPECT_FALSE(order.lessThan(expected[i], expected[i - 1]));
            }
            QStringList sorted(expected.rbegin(), expected.rend());
            std::stable_sort(sorted.begin(), sorted.end(), [&](const QString &a, const QString &b) {
                return order.lessThan(a, b);
            });
            EXPECT_EQ(sorted, expected);
        }
    }
}

TEST(NaturalOrder, NamesThatDifferOnlyInCaseOrZerosAreEqual)
{
    const NaturalOrder order(QLocale::c());
    for (const auto &[a, b] : {std::pair{"README", "readme"}, std::pair{"Track02", "track2"}}) {
        EXPECT_EQ(order.key(a).compare(order.key(b)), 0) << a << " " << b;
    }
}
