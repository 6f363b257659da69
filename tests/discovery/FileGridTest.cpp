#include "discovery/FileGrid.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

using namespace corvane;

namespace {

// sizeKey: kilobytes, as the grid's size key shows them; empty for a row with no size.
GridRow makeRow(const QString &name, const QString &sizeKey = {}, qint64 modified = 0)
{
    GridRow row;
    row.fileName = name;
    row.check = GridRow::Check::Checked;
    row.location = QStringLiteral("/music");
    if (!sizeKey.isEmpty())
        row.sizeBytes = QString(sizeKey).remove(QLatin1Char(',')).toLongLong() * 1024;
    row.modifiedKey = modified;
    return row;
}

QStringList names(const FileGrid &grid)
{
    QStringList result;
    for (int r = 1; r <= grid.rows(); ++r)
        result << grid.cellText(r, FileGrid::FileName);
    return result;
}

QList<int> checkedRows(const FileGrid &grid)
{
    QList<int> result;
    for (int r = 1; r <= grid.rows(); ++r)
        if (grid.isChecked(r))
            result << r;
    return result;
}

class FileGridTest : public ::testing::Test
{
protected:
    void fill(const QStringList &rowNames)
    {
        for (const QString &name : rowNames)
            grid.appendRow(makeRow(name));
    }

    FileGrid grid;
    QAbstractItemModelTester tester{&grid, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

} // namespace

TEST_F(FileGridTest, SizeSortsAsNumbersAndReversesOnSecondClick)
{
    grid.appendRow(makeRow(QStringLiteral("a"), QStringLiteral("1,024")));
    grid.appendRow(makeRow(QStringLiteral("b"), QStringLiteral("10")));
    grid.appendRow(makeRow(QStringLiteral("c"), QStringLiteral("9")));
    grid.appendRow(makeRow(QStringLiteral("d"), QStringLiteral("100")));
    // The size key carries no separators; the "1,024" above is only the display text.
    grid.setCellText(1, FileGrid::SizeKey, QStringLiteral("1024"));

    grid.sortByColumn(FileGrid::Size, Qt::AscendingOrder);
    EXPECT_EQ(names(grid), (QStringList{"c", "b", "d", "a"}));
    grid.sortByColumn(FileGrid::Size, Qt::DescendingOrder);
    EXPECT_EQ(names(grid), (QStringList{"a", "d", "b", "c"}));
    EXPECT_EQ(grid.headerData(FileGrid::Size, Qt::Horizontal, FileGrid::SortArrowRole).toString(),
              QStringLiteral("imgDes"));
    EXPECT_FALSE(
        grid.headerData(FileGrid::FileName, Qt::Horizontal, FileGrid::SortArrowRole).isValid());
}

TEST_F(FileGridTest, TypesAreSharedByRowsAndATextSetOnTheCellWins)
{
    const QStringList types{"MP3 audio", "JPEG image", "MP3 audio", ""};
    for (int i = 0; i < types.size(); ++i) {
        GridRow row = makeRow(QString::number(i));
        row.setType(types[i]);
        grid.appendRow(row);
    }
    QStringList shown;
    for (int r = 1; r <= grid.rows(); ++r)
        shown << grid.cellText(r, FileGrid::Type);
    EXPECT_EQ(shown, types);
    EXPECT_EQ(grid.row(1).typeId, grid.row(3).typeId);
    EXPECT_NE(grid.row(1).typeId, grid.row(2).typeId);

    grid.setCellText(1, FileGrid::Type, QStringLiteral("Song"));
    EXPECT_EQ(grid.cellText(1, FileGrid::Type), "Song");
    EXPECT_EQ(grid.cellText(3, FileGrid::Type), "MP3 audio") << "the other row keeps its type";
    grid.sortByColumn(FileGrid::Type, Qt::AscendingOrder);
    EXPECT_EQ(names(grid), (QStringList{"3", "1", "2", "0"}));

    GridRow typed = grid.row(1);
    typed.setType(QStringLiteral("Picture"));
    EXPECT_EQ(typed.type(), "Picture") << "a type set later replaces the text set on the cell";
}

TEST_F(FileGridTest, ModifiedSortsByTheFullTimeNotOnlyItsSeconds)
{
    // Saved within one second: "late" after "early" though the seconds are equal and the
    // names would order them the other way.
    struct Case
    {
        const char *name;
        qint64 seconds;
        qint32 nanoseconds;
    };
    for (const Case &each : {Case{"late", 100, 900'000'000}, Case{"early", 100, 100'000'000},
                             Case{"before", 99, 999'999'999}}) {
        GridRow row = makeRow(QString::fromLatin1(each.name), {}, each.seconds);
        row.modifiedNanoseconds = each.nanoseconds;
        grid.appendRow(std::move(row));
    }
    grid.sortByColumn(FileGrid::Modified, Qt::AscendingOrder);
    EXPECT_EQ(names(grid), QStringList({"before", "early", "late"}));
    grid.sortByColumn(FileGrid::Modified, Qt::DescendingOrder);
    EXPECT_EQ(names(grid), QStringList({"late", "early", "before"}));
}

TEST_F(FileGridTest, MovesBlocksOfCheckedRowsAndStopsAtTheEdges)
{
    fill({"A", "B", "C", "D"});
    grid.setAllChecks(GridRow::Check::Unchecked);
    grid.setCheck(2, GridRow::Check::Checked);
    grid.setCheck(3, GridRow::Check::Checked);

    EXPECT_TRUE(grid.moveCheckedUp());
    EXPECT_EQ(names(grid), (QStringList{"B", "C", "A", "D"}));
    EXPECT_EQ(checkedRows(grid), (QList<int>{1, 2}));

    EXPECT_FALSE(grid.moveCheckedUp()); // row 1 is checked
    EXPECT_EQ(names(grid), (QStringList{"B", "C", "A", "D"}));

    grid.setAllChecks(GridRow::Check::Unchecked);
    grid.setCheck(4, GridRow::Check::Checked);
    EXPECT_FALSE(grid.moveCheckedDown()); // the last row is checked
    EXPECT_EQ(names(grid), (QStringList{"B", "C", "A", "D"}));
}

TEST_F(FileGridTest, InvertTurnsAnythingButCheckedIntoChecked)
{
    fill({"a", "b", "c"});
    grid.setCheck(2, GridRow::Check::None);
    grid.invertChecks();
    EXPECT_EQ(checkedRows(grid), (QList<int>{2}));
    grid.invertChecks();
    EXPECT_EQ(checkedRows(grid), (QList<int>{1, 3}));
}

TEST_F(FileGridTest, ChecksEveryNthRowFromAStartRow)
{
    fill({"1", "2", "3", "4", "5", "6", "7", "8"});
    grid.setAllChecks(GridRow::Check::Unchecked);
    grid.checkEveryNthRow(2, 3);
    EXPECT_EQ(checkedRows(grid), (QList<int>{2, 5, 8}));
    grid.setAllChecks(GridRow::Check::Unchecked);
    grid.checkEveryNthRow(9, 1);
    EXPECT_TRUE(checkedRows(grid).isEmpty());
}

TEST_F(FileGridTest, StructuralChangesBumpTheRevisionButCellWritesDoNot)
{
    fill({"b", "a"});
    const quint64 listed = grid.revision();
    grid.setCellText(1, FileGrid::NewFileName, QStringLiteral("x"));
    grid.setCellColor(1, FileGrid::NewFileName, kColorRed);
    EXPECT_EQ(grid.revision(), listed);
    grid.sortByColumn(FileGrid::FileName, Qt::AscendingOrder);
    EXPECT_GT(grid.revision(), listed);
    EXPECT_EQ(grid.cellText(1, FileGrid::NewFileName), QString());
    EXPECT_EQ(grid.cellText(2, FileGrid::NewFileName), QStringLiteral("x"));
    EXPECT_EQ(grid.cellColor(2, FileGrid::NewFileName), kColorRed);
}

TEST_F(FileGridTest, RowPathJoinsLocationAndName)
{
    fill({"a.txt"});
    EXPECT_EQ(grid.rowPath(1), QStringLiteral("/music/a.txt"));
    grid.setCellText(1, FileGrid::Location, QStringLiteral("/"));
    EXPECT_EQ(grid.rowPath(1), QStringLiteral("/a.txt"));
}

TEST_F(FileGridTest, WritesToARowOutsideTheGridChangeNothing)
{
    fill({"a.txt"});
    const quint64 listed = grid.revision();
    for (const int outside : {0, 2}) {
        EXPECT_FALSE(grid.hasRow(outside));
        grid.setCellText(outside, FileGrid::NewFileName, QStringLiteral("x"));
        grid.setResultReason(outside, QStringLiteral("why"));
        grid.setCellColor(outside, FileGrid::NewFileName, kColorRed);
        grid.setCheck(outside, GridRow::Check::Unchecked);
        grid.setSize(outside, 1);
        grid.setTaken(outside, 0);
        grid.setNewNameTyped(outside, true);
    }
    EXPECT_TRUE(grid.hasRow(1));
    EXPECT_EQ(grid.rows(), 1);
    EXPECT_EQ(grid.revision(), listed);
    EXPECT_EQ(grid.cellText(1, FileGrid::NewFileName), QString());
    EXPECT_TRUE(grid.isChecked(1));
}
