#include "MethodFixture.h"

#include "engine/methods/ReplaceMethod.h"

using namespace corvane;
using namespace corvane::test;

namespace {

using ReplaceTest = MethodFixture;

const QString kNote = QString::fromUtf8("\xF0\x9F\x8E\xB5");

TEST_F(ReplaceTest, ReplacesNonOverlappingOccurrencesFromTheChosenOne)
{
    struct Case
    {
        QString name;
        QString find;
        QString with;
        qint16 first;
        qint16 count;
        bool caseSensitive;
        QString expected;
    };
    const Case cases[] = {
        {"a-b-c.txt", "-", "", 1, -1, false, "abc.txt"},
        {"a-b-c.txt", "-", "", 1, 1, false, "ab-c.txt"},
        {"a-b-c-d.txt", "-", "+", 2, 1, false, "a-b+c-d.txt"},
        {"a-b-c-d.txt", "-", "+", 2, -1, false, "a-b+c+d.txt"},
        {"a-b-c-d.txt", "-", "+", 1, 2, false, "a+b+c-d.txt"},
        {"aaa.txt", "a", "b", 2, 1, false, "aba.txt"},
        {"aaaa.txt", "aa", "b", 2, 1, false, "aab.txt"},
        {"aaaaa.txt", "aa", "b", 1, -1, false, "bba.txt"},
        {"aaa.txt", "a", "aa", 1, -1, false, "aaaaaa.txt"},
        {"Photo photo.txt", "photo", "img", 1, 1, false, "img photo.txt"},
        {"Photo photo.txt", "photo", "img", 1, 1, true, "Photo img.txt"},
        {"AaA.txt", "A", "b", 1, -1, false, "bbb.txt"},
        {"AaA.txt", "A", "b", 1, -1, true, "bab.txt"},
        {"x.y.txt", ".", "_", 1, -1, false, "x_y.txt"},
        {"a-b.txt", "-", "_", 1, 0, false, "a-b.txt"},
        {"a-b.txt", "-", "_", 3, 1, false, "a-b.txt"},
        {"a-b.txt", "-", "_", 0, 1, false, "a_b.txt"},
        {"a-b.txt", "-", "_", -5, 1, false, "a_b.txt"},
        {"a-b.txt", "txt", "doc", 1, -1, false, "a-b.txt"},
        {"ÄPFEL äpfel.txt", "äpfel", "x", 1, -1, false, "x x.txt"},
        {"ΣΊΣΥΦΟΣ.txt", "σίσυφος", "s", 1, -1, false, "s.txt"},
        {kNote + "-" + kNote + "-.mp3", "-", "", 2, 1, false, kNote + "-" + kNote + ".mp3"},
        {"notes", "o", "0", 1, -1, false, "n0tes"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString() + " find " + c.find.toStdString());
        setRows({{c.name}});
        ASSERT_TRUE(
            ran(GenerateReplaceNames(context, c.find, c.with, c.first, c.count, c.caseSensitive)));
        EXPECT_EQ(newNames(), QStringList{c.expected});
    }
}

TEST_F(ReplaceTest, RowWithTooFewOccurrencesKeepsItsNameAndRecord)
{
    setRows({{"a-b-c.txt"}, {"a-b.txt"}, {"abc.txt", false}});
    ASSERT_TRUE(ran(GenerateReplaceNames(context, "-", "_", 2, 1, false)));
    EXPECT_EQ(newNames(), (QStringList{"a-b_c.txt", "a-b.txt"}));
    EXPECT_EQ(recordRows(), (QList<int>{1, 2}));
}

TEST_F(ReplaceTest, EmptyFindTextIsRefusedAndCountBelowMinusOneFails)
{
    setRows({{"a-b.txt"}});
    seedEarlierRun();
    EXPECT_FALSE(ran(GenerateReplaceNames(context, "", "x", 1, -1, false)));
    EXPECT_TRUE(refusedSilentlySinceEarlierRun());

    EXPECT_FALSE(ran(GenerateReplaceNames(context, "-", "x", 1, -2, false)));
    EXPECT_TRUE(failedWithDescription()) << errorText.toStdString();
    EXPECT_EQ(records.Count(), 0);
}

TEST_F(ReplaceTest, FindOccurrenceCountsCharactersFromOne)
{
    struct Case
    {
        QString text;
        QString find;
        qint16 n;
        bool caseSensitive;
        qint16 expected;
    };
    const Case cases[] = {
        {"a-b-c", "-", 1, true, 2}, {"a-b-c", "-", 2, true, 4},
        {"a-b-c", "-", 3, true, 0}, {"aaaa", "aa", 2, true, 3},
        {"aaa", "aa", 2, true, 0},  {"xAyaz", "a", 2, false, 4},
        {"xAyaz", "a", 2, true, 0}, {"abc", "", 1, true, 0},
        {"abc", "b", 0, true, 0},   {kNote + kNote + "x", "x", 1, true, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " find " + c.find.toStdString() + " n " +
                     std::to_string(c.n));
        EXPECT_EQ(FindOccurrence(c.text, c.find, c.n, c.caseSensitive), c.expected);
    }
}

} // namespace
