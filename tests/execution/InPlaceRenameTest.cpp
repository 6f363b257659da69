#include "execution/InPlaceRename.h"
#include "discovery/FileGrid.h"
#include "files/ItemPath.h"

#include "TempFolder.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace corvane;
using corvane::test::TempFolder;

namespace {

GridRow rowFor(const QString &location, const QString &name, const QString &extension = {})
{
    GridRow row;
    row.fileName = name;
    row.location = location;
    row.extension = extension;
    row.check = GridRow::Check::Checked;
    return row;
}

} // namespace

TEST(InPlaceRenameTest, RenamesTheItemOrRestoresTheCell)
{
    TempFolder dir;
    const QString top = folderKey(dir.path());
    dir.writeFile("a.txt", "a");
    dir.writeFile("taken.txt", "t");

    struct Case
    {
        QString newName;
        bool renamed;
    };
    const Case cases[] = {{"b.md", true}, {"taken.txt", false}, {"../out.txt", false}, {"", false}};
    for (const Case &c : cases) {
        const QString oldName = dir.exists("a.txt") ? "a.txt" : "b.md";
        FileGrid grid;
        grid.appendRow(rowFor(top, oldName, "txt"));
        grid.setCellText(1, FileGrid::FileName, c.newName); // what the editor left in the cell
        const auto message = renameInPlace(grid, 1, oldName, c.newName);

        EXPECT_EQ(!message, c.renamed) << c.newName.toStdString();
        EXPECT_EQ(grid.cellText(1, FileGrid::FileName), c.renamed ? c.newName : oldName);
        // The extension cell always matches the name the item really has.
        EXPECT_EQ(grid.cellText(1, FileGrid::Extension), c.renamed ? "md" : "txt");
        if (message) {
            EXPECT_TRUE(message->text.startsWith("Unable to rename.\r\n\r\n"))
                << message->text.toStdString();
        }
    }
    EXPECT_TRUE(dir.exists("b.md"));
    EXPECT_EQ(dir.readFile("taken.txt"), "t");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("../out.txt")));
}

TEST(InPlaceRenameTest, RowsInsideARenamedFolderFollowIt)
{
    TempFolder dir;
    const QString top = folderKey(dir.path());
    dir.writeFile("A/x.txt");
    dir.writeFile("A/B/y.txt");
    dir.writeFile("AB/z.txt");

    FileGrid grid;
    grid.appendRow(rowFor(top, "A"));
    grid.appendRow(rowFor(top + "/A", "x.txt", "txt"));
    grid.appendRow(rowFor(top + "/A/B", "y.txt", "txt"));
    grid.appendRow(rowFor(top + "/AB", "z.txt", "txt"));

    ASSERT_FALSE(renameInPlace(grid, 1, "A", "C"));
    EXPECT_EQ(grid.rowPath(1), top + "/C");
    EXPECT_EQ(grid.rowPath(2), top + "/C/x.txt");
    EXPECT_EQ(grid.rowPath(3), top + "/C/B/y.txt");
    EXPECT_EQ(grid.rowPath(4), top + "/AB/z.txt");
    for (int r = 1; r <= grid.rows(); ++r)
        EXPECT_TRUE(QFileInfo::exists(grid.rowPath(r))) << r;
}
