#include "discovery/ColumnSettings.h"

#include <gtest/gtest.h>

using namespace corvane;

namespace {

QStringList names(const ColumnList &list)
{
    QStringList result;
    for (const ColumnListRow &row : list.rows())
        result << row.name;
    return result;
}

QString ticks(const ColumnList &list)
{
    QString result;
    for (const ColumnListRow &row : list.rows())
        result += row.visible ? 'x' : '-';
    return result;
}

QStringList flags(const char *text)
{
    return QString(text).split(',');
}

} // namespace

TEST(ColumnSettingsTest, ListsTheEightColumnsInGridOrder)
{
    const ColumnList list = ColumnList::fromFlags(flags("1,1,1,1,1,1,1"));
    EXPECT_EQ(names(list), QStringList({"File Name", "Selection", "New File Name", "Size", "Type",
                                        "Modified", "Location", "Date Taken"}));
    EXPECT_EQ(list.displayOrder(), QList<int>({0, 1, 2, 3, 4, 5, 6, 9}));
}

TEST(ColumnSettingsTest, TicksFollowTheFlags)
{
    const std::pair<const char *, const char *> cases[] = {
        {"1,1,1,1,1,1,1", "xxxxxxx-"},
        {"0,1,1,1,1,1,1", "-xxxxxx-"},
        // Only exactly "1" shows a column.
        {"1,,1,true,01,1 ,1", "x-x---x-"},
        // Columns without a flag are shown, as the grid shows them; "Date Taken" is not, so a
        // settings file from before it existed keeps its look.
        {"1,0,1", "x-xxxxx-"},
        {"0", "-xxxxxx-"},
        {"", "-xxxxxx-"},
        // Flags 7 and 8 belong to hidden columns and are not listed.
        {"1,1,1,1,1,1,0,1,1", "xxxxxx--"},
        {"1,1,1,1,1,1,1,0,0,1", "xxxxxxxx"},
        {"1,1,1,1,1,1,1,0,0,0", "xxxxxxx-"},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(ticks(ColumnList::fromFlags(flags(text))), expected) << text;
    EXPECT_EQ(ticks(ColumnList::fromFlags({})), "xxxxxxx-");
}

TEST(ColumnSettingsTest, SelectionCommands)
{
    ColumnList list = ColumnList::fromFlags(flags("1,0,1,0,1,0,1"));
    list.invertSelection();
    EXPECT_EQ(ticks(list), "-x-x-x-x");
    list.toggle(0);
    list.toggle(1);
    EXPECT_EQ(ticks(list), "x--x-x-x");
    list.selectAll();
    EXPECT_EQ(ticks(list), "xxxxxxxx");
    // A shown "Date Taken" stores flags up to its column, the hidden 7 and 8 as "0".
    EXPECT_EQ(list.visibilityText(), "1,1,1,1,1,1,1,0,0,1");
    list.showDefaultColumns();
    EXPECT_EQ(ticks(list), "xxxxxxx-");
    EXPECT_EQ(list.visibilityText(), "1,1,1,1,1,1,1");
    list.deselectAll();
    EXPECT_EQ(ticks(list), "--------");
    EXPECT_EQ(list.visibilityText(), "0,0,0,0,0,0,0");
    list.toggle(8); // no such row
    list.toggle(-1);
    EXPECT_EQ(ticks(list), "--------");
}

TEST(ColumnSettingsTest, MovingRowsKeepsTheirTicksAndStopsAtTheEnds)
{
    ColumnList list = ColumnList::fromFlags(flags("1,1,1,1,1,1,0"));
    EXPECT_EQ(list.moveUp(0), 0);
    EXPECT_EQ(list.moveDown(7), 7);
    EXPECT_EQ(list.moveUp(8), 8);
    EXPECT_EQ(list.displayOrder(), QList<int>({0, 1, 2, 3, 4, 5, 6, 9}));

    int current = 6;
    current = list.moveUp(current);
    current = list.moveUp(current);
    EXPECT_EQ(current, 4);
    EXPECT_EQ(list.displayOrder(), QList<int>({0, 1, 2, 3, 6, 4, 5, 9}));
    EXPECT_EQ(list.rows().at(4).name, "Location");
    EXPECT_FALSE(list.rows().at(4).visible);
    EXPECT_EQ(list.moveDown(0), 1);
    EXPECT_EQ(list.displayOrder(), QList<int>({1, 0, 2, 3, 6, 4, 5, 9}));
}

TEST(ColumnSettingsTest, VisibilityTextIsByColumnWhateverTheListOrder)
{
    ColumnList list = ColumnList::fromFlags(flags("1,1,1,1,1,1,1"));
    list.setVisible(6, false);
    EXPECT_EQ(list.visibilityText(), "1,1,1,1,1,1,0");
    // Location moved to the top and File Name unticked: still column 0 and column 6 hidden.
    int row = 6;
    while (row > 0)
        row = list.moveUp(row);
    list.setVisible(1, false);
    EXPECT_EQ(list.rows().at(1).name, "File Name");
    EXPECT_EQ(list.visibilityText(), "0,1,1,1,1,1,0");
}

TEST(ColumnSettingsTest, ReopensInTheGridsDisplayOrder)
{
    const ColumnList list = ColumnList::fromFlags(flags("1,1,1,1,1,1,0"), {6, 0, 8, 0, 2});
    EXPECT_EQ(list.displayOrder(), QList<int>({6, 0, 2, 1, 3, 4, 5, 9}));
    EXPECT_EQ(ticks(list), "-xxxxxx-");
    const ColumnList taken = ColumnList::fromFlags(flags("1,1,1,1,1,1,1,0,0,1"), {9, 0, 1});
    EXPECT_EQ(taken.displayOrder(), QList<int>({9, 0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(ticks(taken), "xxxxxxxx");
}
