#include "MethodFixture.h"

#include "engine/methods/DeleteMethod.h"
#include "engine/methods/InsertMethod.h"

using namespace corvane;
using namespace corvane::test;

namespace {

using InsertTest = MethodFixture;
using DeleteTest = MethodFixture;

// "🎵" is one character held in two UTF-16 units.
const QString kNote = QString::fromUtf8("\xF0\x9F\x8E\xB5");

TEST_F(InsertTest, InsertsIntoTheBaseNameOnly)
{
    struct Case
    {
        QString name;
        QString text;
        qint16 position;
        QString expected;
    };
    const Case cases[] = {
        {"report.txt", "2024-", 1, "2024-report.txt"},
        {"report.txt", "_v", 4, "rep_vort.txt"},
        {"report.txt", "_v", 6, "repor_vt.txt"},
        {"report.txt", "_v", 7, "report_v.txt"},
        {"report.txt", "_v", 50, "report_v.txt"},
        {"notes", "old_", 1, "old_notes"},
        {"x.y.txt", "-", 3, "x.-y.txt"},
        {".profile", "x", 1, "x.profile"},
        {".profile", "x", 5, "x.profile"},
        {kNote + "song.mp3", "_", 2, kNote + "_song.mp3"},
        {"report.txt", " ", 1, " report.txt"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString() + " at " + std::to_string(c.position));
        setRows({{c.name}});
        ASSERT_TRUE(ran(GenerateInsertNames(context, c.text, c.position)));
        EXPECT_EQ(newNames(), QStringList{c.expected});
    }
}

TEST_F(InsertTest, RecordsOnlyCheckedRowsInGridOrder)
{
    setRows({{"a.txt", false}, {"b.txt"}, {"c.txt", false}, {"d.txt", true, "/other"}});
    seedEarlierRun();
    ASSERT_TRUE(ran(GenerateInsertNames(context, "x", 1)));
    EXPECT_TRUE(errorText.isEmpty());
    ASSERT_EQ(records.Count(), 2);
    EXPECT_EQ(recordRows(), (QList<int>{2, 4}));
    EXPECT_EQ(records.Item(2).OriginalFile, "d.txt");
    EXPECT_EQ(records.Item(2).NewFile, "xd.txt");
    EXPECT_EQ(records.Item(2).Location, "/other");
}

TEST_F(InsertTest, RefusesEmptyTextOrPositionBelowOneWithoutTouchingRecords)
{
    setRows({{"a.txt"}});
    for (const auto &[text, position] :
         {std::pair{QString(), qint16(1)}, std::pair{QString("x"), qint16(0)},
          std::pair{QString("x"), qint16(-3)}}) {
        seedEarlierRun();
        EXPECT_FALSE(ran(GenerateInsertNames(context, text, position)));
        EXPECT_TRUE(refusedSilentlySinceEarlierRun());
    }
}

TEST_F(DeleteTest, DeletesARunOfTheBaseName)
{
    struct Case
    {
        QString name;
        qint16 from;
        qint16 count;
        QString expected;
    };
    const Case cases[] = {
        {"report.txt", 1, 3, "ort.txt"},
        {"report.txt", 5, 256, "repo.txt"},
        {"report.txt", 6, 1, "repor.txt"},
        {"report.txt", 9, 2, "report.txt"},
        {"report.txt", 7, 1, "report.txt"},
        {"report.txt", 2, 0, "report.txt"},
        {"song.mp3", 1, 256, ".mp3"},
        {"notes", 2, 2, "nes"},
        {"x.y.txt", 1, 10, ".txt"},
        {".profile", 1, 5, ".profile"},
        {"a" + kNote + "b.mp3", 2, 1, "ab.mp3"},
        {"report.txt", 32767, 32767, "report.txt"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString() + " from " + std::to_string(c.from));
        setRows({{c.name}});
        ASSERT_TRUE(ran(GenerateDeleteNames(context, c.from, c.count)));
        EXPECT_EQ(newNames(), QStringList{c.expected});
    }
}

TEST_F(DeleteTest, PositionZeroOrNegativeCountFailsAtTheFirstCheckedRow)
{
    for (const auto &[from, count] :
         {std::pair{qint16(0), qint16(3)}, std::pair{qint16(2), qint16(-2)}}) {
        setRows({{"a.txt", false}, {"b.txt"}});
        seedEarlierRun();
        EXPECT_FALSE(ran(GenerateDeleteNames(context, from, count)));
        EXPECT_TRUE(failedWithDescription()) << errorText.toStdString();
        EXPECT_EQ(records.Count(), 0);

        // Without a checked row there is nothing to fail on.
        setRows({{"a.txt", false}});
        EXPECT_TRUE(ran(GenerateDeleteNames(context, from, count)));
        EXPECT_EQ(records.Count(), 0);
    }
}

} // namespace
