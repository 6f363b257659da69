#include "discovery/FileGrid.h"
#include "discovery/FolderListing.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace corvane;
using corvane::test::TempFolder;

namespace {

struct Listed
{
    QStringList paths;
    FileGrid grid;
};

void list(SearchOptions options, bool fileDetails, Listed &listed)
{
    options.fileDetails = fileDetails;
    FolderListing job(options);
    job.runToEnd(listed.grid);
    ASSERT_TRUE(job.status().ok());
    for (int r = 1; r <= listed.grid.rows(); ++r)
        listed.paths << listed.grid.rowPath(r);
}

} // namespace

// Leaving out the details must not change which rows a listing gives, nor their order: links,
// hidden items, filters and subfolders are decided without the stat it saves.
TEST(ListingWithoutDetailsTest, SameRowsAsAFullListingWithEmptyDetails)
{
    TempFolder tmp;
    for (const char *name : {"a.mp3", "B.MP3", "README", ".hidden.mp3", "sub/c.mp3",
                             "sub/deep/d.txt", ".hid/e.mp3", "real/f.mp3"})
        tmp.writeFile(name, "12345");
    ASSERT_EQ(symlink(tmp.filePath("real/f.mp3").toUtf8().constData(),
                      tmp.filePath("to-file.mp3").toUtf8().constData()),
              0);
    ASSERT_EQ(symlink(tmp.filePath("real").toUtf8().constData(),
                      tmp.filePath("to-folder").toUtf8().constData()),
              0);
    ASSERT_EQ(symlink(tmp.filePath("nowhere").toUtf8().constData(),
                      tmp.filePath("broken.mp3").toUtf8().constData()),
              0);

    struct Variant
    {
        bool listFolders;
        bool recurse;
        bool showHidden;
        const char *filter;
    };
    const Variant variants[] = {{false, false, false, ""},    {false, true, false, ""},
                                {false, true, true, "*.mp3"}, {false, false, true, "README"},
                                {true, true, false, ""},      {true, true, true, "s*"}};
    for (const Variant &v : variants) {
        SearchOptions options;
        options.folder = tmp.path();
        options.listFolders = v.listFolders;
        options.includeSubfolders = v.recurse;
        options.recurseAllowed = v.recurse;
        options.showHidden = v.showHidden;
        options.filterText = QString::fromLatin1(v.filter);
        Listed full;
        Listed lean;
        list(options, true, full);
        list(options, false, lean);
        const std::string what = std::to_string(&v - variants);
        EXPECT_FALSE(full.paths.isEmpty()) << what;
        EXPECT_EQ(lean.paths, full.paths) << what;
        for (int r = 1; r <= lean.grid.rows(); ++r) {
            const GridRow &row = lean.grid.row(r);
            EXPECT_EQ(row.fileName, full.grid.row(r).fileName);
            EXPECT_EQ(row.extension, full.grid.row(r).extension);
            EXPECT_EQ(row.location, full.grid.row(r).location);
            EXPECT_TRUE(lean.grid.isChecked(r));
            if (!v.listFolders) {
                EXPECT_TRUE(lean.grid.cellText(r, FileGrid::Size).isEmpty() &&
                            row.type().isEmpty() &&
                            lean.grid.cellText(r, FileGrid::Modified).isEmpty())
                    << row.fileName.toStdString();
                EXPECT_FALSE(full.grid.cellText(r, FileGrid::Size).isEmpty());
            }
        }
    }
}
