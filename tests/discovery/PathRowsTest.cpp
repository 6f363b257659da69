#include "discovery/PathRows.h"
#include "discovery/PathList.h"

#include "TempFolder.h"

#include <QFile>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace corvane;
using corvane::test::TempFolder;

TEST(PathListTest, SplitsOnTheChosenSeparatorAndSkipsEmptyEntries)
{
    const struct
    {
        QByteArray data;
        PathSeparator separator;
        std::vector<QByteArray> paths;
    } cases[] = {
        {"", PathSeparator::Nul, {}},
        {QByteArray("a\0b\0", 4), PathSeparator::Nul, {"a", "b"}},
        {QByteArray("a\0\0b", 4), PathSeparator::Nul, {"a", "b"}},
        // A NUL list keeps line feeds, tabs and leading dashes as part of the names.
        {QByteArray("x\ny\0-t\tz\0", 9), PathSeparator::Nul, {"x\ny", "-t\tz"}},
        {"one\ntwo\n\nthree", PathSeparator::LineFeed, {"one", "two", "three"}},
        {"with space \n", PathSeparator::LineFeed, {"with space "}},
        {"saved\r\non\r\n\r\nanother system\r",
         PathSeparator::LineFeed,
         {"saved", "on", "another system"}},
        {QByteArray("cr\r\0", 4), PathSeparator::Nul, {"cr\r"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(splitPathList(c.data, c.separator), c.paths) << c.data.toStdString();
}

TEST(PathRowsTest, EachRowKeepsItsOwnFolderInTheGivenOrder)
{
    TempFolder temp;
    temp.writeFile(QStringLiteral("b/Track1.mp3"), "12345");
    temp.writeFile(QStringLiteral("a/Track1.mp3"));
    temp.makeFolder(QStringLiteral("a/Sub.dir"));
    const QString base = temp.path().chopped(1);
    ASSERT_EQ(::symlink("a", QFile::encodeName(temp.filePath(QStringLiteral("link"))).constData()),
              0);

    const PathRows made = rowsForPaths(
        std::vector<QByteArray>{"b/Track1.mp3", QFile::encodeName(base + "/a/./Track1.mp3"),
                                "a/Sub.dir/", "b/../b/Track1.mp3", "link"},
        base);
    ASSERT_TRUE(made.error.isEmpty()) << made.error.toStdString();
    ASSERT_EQ(made.rows.size(), 4u); // the path given twice is one row
    const struct
    {
        const char *name;
        QString location;
        qint64 sizeBytes;
        bool folder;
    } expected[] = {{"Track1.mp3", base + "/b", 5, false},
                    {"Track1.mp3", base + "/a", 0, false},
                    {"Sub.dir", base + "/a", -1, true},
                    {"link", base, -1, true}};
    for (size_t i = 0; i < made.rows.size(); ++i) {
        const GridRow &row = made.rows[i];
        EXPECT_EQ(row.fileName, QString::fromUtf8(expected[i].name)) << i;
        EXPECT_EQ(row.location, expected[i].location) << i;
        EXPECT_EQ(row.sizeBytes, expected[i].sizeBytes) << i;
        EXPECT_EQ(row.picture != RowPicture::None, expected[i].folder) << i;
        EXPECT_EQ(row.check, GridRow::Check::Checked) << i;
    }
    FileGrid grid;
    grid.appendRows(std::move(made.rows));
    EXPECT_EQ(grid.cellText(1, FileGrid::Size), QStringLiteral("1 KB"));
    EXPECT_EQ(grid.row(1).extension, QStringLiteral("mp3"));
}

TEST(PathRowsTest, APathThatNamesNoItemIsAnErrorNamingItAndGivesNoRows)
{
    TempFolder temp;
    temp.writeFile(QStringLiteral("here.txt"));
    const QString base = temp.path().chopped(1);
    const struct
    {
        QStringList paths;
        const char *error;
    } cases[] = {
        {{"here.txt", "gone.txt"}, "cannot find \"gone.txt\": No such file or directory"},
        {{"here.txt/inside"}, "cannot find \"here.txt/inside\": Not a directory"},
        {{"here.txt/"}, "cannot find \"here.txt/\": Not a directory"},
        {{"/"}, "cannot take \"/\": it does not end in the name of an item"},
        {{"here.txt", ".."}, "cannot take \"..\": it does not end in the name of an item"},
    };
    for (const auto &c : cases) {
        const PathRows made = rowsForPaths(c.paths, base);
        EXPECT_TRUE(made.rows.empty());
        EXPECT_EQ(made.error, QString::fromUtf8(c.error));
    }
    // A broken link is an item: it can be renamed like any other.
    ASSERT_EQ(
        ::symlink("nowhere", QFile::encodeName(temp.filePath(QStringLiteral("dead"))).constData()),
        0);
    EXPECT_EQ(rowsForPaths(QStringList{QStringLiteral("dead")}, base).rows.size(), 1u);
}
