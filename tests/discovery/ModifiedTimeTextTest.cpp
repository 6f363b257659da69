#include "discovery/ModifiedTimeText.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace corvane;

namespace {

QString viaQt(const QLocale &locale, const QTimeZone &zone, qint64 seconds)
{
    return locale.toString(QDateTime::fromSecsSinceEpoch(seconds, zone),
                           ModifiedTimeText::format());
}

} // namespace

TEST(ModifiedTimeText, GridFormatInUtc)
{
    ModifiedTimeText text(QLocale::c(), QTimeZone::utc());
    const qint64 afternoon =
        QDateTime(QDate(2026, 12, 24), QTime(15, 4, 59), Qt::UTC).toSecsSinceEpoch();
    EXPECT_EQ(text.text(afternoon), QString("24-Dec-2026 03:04 PM"));
    EXPECT_EQ(text.text(afternoon - 15 * 3600 - 4 * 60), QString("24-Dec-2026 12:00 AM"));
    EXPECT_EQ(text.text(afternoon - 3 * 3600 - 4 * 60), QString("24-Dec-2026 12:00 PM"));
    EXPECT_EQ(text.text(0), QString("01-Jan-1970 12:00 AM"));
}

// The fast path must agree with Qt's own conversion and formatting: across daylight-saving
// changes (and the seconds around them), before 1970, far ahead, and in other languages.
TEST(ModifiedTimeText, AgreesWithQtAcrossZonesAndLocales)
{
    const QTimeZone zones[] = {QTimeZone("Europe/Berlin"), QTimeZone("America/New_York"),
                               QTimeZone("Australia/Lord_Howe"), QTimeZone("Asia/Kolkata"),
                               QTimeZone::utc()};
    const QLocale locales[] = {QLocale::c(), QLocale(QLocale::German), QLocale(QLocale::French),
                               QLocale(QLocale::Japanese),
                               QLocale(QLocale::Arabic, QLocale::Egypt)};
    std::vector<qint64> times;
    for (qint64 t = -400LL * 86400 * 365; t < 100LL * 86400 * 365; t += 86400 * 37 + 3671)
        times.push_back(t);
    times.push_back(4102444800LL); // 2100
    times.push_back(253402300000LL);
    for (const QTimeZone &zone : zones) {
        ASSERT_TRUE(zone.isValid());
        const auto transitions = zone.transitions(QDateTime(QDate(1990, 1, 1), QTime(), Qt::UTC),
                                                  QDateTime(QDate(2030, 1, 1), QTime(), Qt::UTC));
        for (const auto &transition : transitions) {
            const qint64 at = transition.atUtc.toSecsSinceEpoch();
            for (qint64 d : {-3601LL, -61LL, -1LL, 0LL, 1LL, 59LL, 3600LL})
                times.push_back(at + d);
        }
        for (const QLocale &locale : locales) {
            ModifiedTimeText text(locale, zone);
            for (const qint64 t : times) {
                ASSERT_EQ(text.text(t), viaQt(locale, zone, t))
                    << zone.id().toStdString() << " " << locale.name().toStdString() << " " << t;
            }
        }
    }
}
