#include "discovery/OpenRequest.h"

#include "TempFolder.h"
#include "common/NameBytes.h"
#include "discovery/FileGrid.h"
#include "discovery/FileTypeNames.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace corvane;
using corvane::test::TempFolder;

TEST(OpenRequest, WhatIsListedAndTickedFollowsWhatWasGiven)
{
    TempFolder dir;
    dir.writeFile("A/one.txt");
    dir.writeFile("A/two.txt");
    dir.writeFile("B/three.txt");
    const QString a = dir.filePath("A");
    using Kind = OpenRequest::Kind;

    const OpenRequest folder = openRequestFor({a});
    EXPECT_EQ(folder.kind, Kind::Folder);
    EXPECT_EQ(folder.folder, a);
    EXPECT_TRUE(folder.names.isEmpty());

    const OpenRequest files =
        openRequestFor({dir.filePath("A/two.txt"), dir.filePath("A/one.txt")});
    EXPECT_EQ(files.kind, Kind::Folder);
    EXPECT_EQ(files.folder, a);
    EXPECT_EQ(files.names, QStringList({"two.txt", "one.txt"}));

    // Several folders, or a folder beside a file: the items themselves.
    const OpenRequest spread =
        openRequestFor({dir.filePath("B/three.txt"), dir.filePath("A/one.txt")});
    EXPECT_EQ(spread.kind, Kind::Items);
    EXPECT_EQ(spread.folder, dir.filePath("B"));
    EXPECT_EQ(spread.items, QStringList({dir.filePath("B/three.txt"), dir.filePath("A/one.txt")}));
    EXPECT_EQ(openRequestFor({a, dir.filePath("B")}).kind, Kind::Items);
    EXPECT_EQ(openRequestFor({a, dir.filePath("B/three.txt")}).kind, Kind::Items);

    // Missing paths are kept aside; with nothing else there is nothing to open.
    const OpenRequest missing =
        openRequestFor({dir.filePath("gone"), "", dir.filePath("A/one.txt")});
    EXPECT_EQ(missing.kind, Kind::Folder);
    EXPECT_EQ(missing.missing, QStringList({dir.filePath("gone")}));
    EXPECT_TRUE(missingPathsMessage(missing).has_value());
    EXPECT_EQ(openRequestFor({dir.filePath("gone")}).kind, Kind::Nothing);
    EXPECT_FALSE(missingPathsMessage(folder).has_value());
}

// Names from an old disk that are not UTF-8 come in as the program's arguments escape them, and
// are found by their own bytes.
TEST(OpenRequest, NamesThatAreNotUtf8AreFound)
{
    TempFolder dir;
    const QByteArray folderBytes = QFile::encodeName(dir.filePath("caf")) + "\xe9";
    ASSERT_EQ(::mkdir(folderBytes.constData(), 0755), 0);
    const QByteArray fileBytes = folderBytes + "/b\xe9.txt";
    ::close(::open(fileBytes.constData(), O_CREAT | O_WRONLY, 0644));
    const QString folder = nameFromBytes(folderBytes);
    const QString file = nameFromBytes(fileBytes);

    const OpenRequest listed = openRequestFor({folder});
    EXPECT_EQ(listed.kind, OpenRequest::Kind::Folder);
    EXPECT_EQ(listed.folder, folder);
    EXPECT_TRUE(listed.missing.isEmpty());

    const OpenRequest ticked = openRequestFor({file});
    EXPECT_EQ(ticked.kind, OpenRequest::Kind::Folder);
    EXPECT_EQ(ticked.folder, folder);
    EXPECT_EQ(ticked.names, QStringList{nameFromBytes(QByteArray("b\xe9.txt"))});
}

TEST(OpenRequest, ItemRowsCarryTheListingsCellsAndTickOnlyPicksRows)
{
    TempFolder dir;
    dir.writeFile("A/song.mp3", QByteArray(2048, 'x'));
    dir.makeFolder("B/sub");
    FileGrid grid;
    FileTypeNames types;
    OpenRequest request;
    request.kind = OpenRequest::Kind::Items;
    request.items = {dir.filePath("A/song.mp3"), dir.filePath("gone"), dir.filePath("B/sub")};
    EXPECT_EQ(listRequestedItems(grid, request, types), "2 file(s) found");
    ASSERT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.row(1).fileName, "song.mp3");
    EXPECT_EQ(grid.row(1).location, dir.filePath("A"));
    EXPECT_EQ(grid.cellText(1, FileGrid::Size), "2 KB");
    EXPECT_EQ(grid.cellText(1, FileGrid::SizeKey), "2");
    EXPECT_EQ(grid.row(1).extension, "mp3");
    EXPECT_FALSE(grid.row(1).type().isEmpty());
    EXPECT_EQ(grid.row(2).pictureKey(), "File Folder");
    EXPECT_TRUE(grid.cellText(2, FileGrid::Size).isEmpty());
    EXPECT_TRUE(grid.isChecked(1) && grid.isChecked(2));

    // Only rows of the named folder with the given names stay ticked.
    EXPECT_EQ(tickOnly(grid, dir.filePath("B"), {"sub", "song.mp3"}), 1);
    EXPECT_FALSE(grid.isChecked(1));
    EXPECT_TRUE(grid.isChecked(2));
}

// Many named items keep a window responsive: their rows come a slice at a time, each slice at
// least one item, and a cancel keeps the rows made so far.
TEST(OpenRequest, NamedItemsAreListedASliceAtATime)
{
    TempFolder dir;
    OpenRequest request;
    request.kind = OpenRequest::Kind::Items;
    for (const char *name : {"A/one.txt", "B/two.txt", "A/three.txt", "C/four.txt"})
        request.items << dir.writeFile(name, "x");
    FileTypeNames types;

    // What was named is looked up a path a slice, too.
    OpenRequestRun finding(request.items + QStringList{dir.filePath("gone")});
    int lookups = 0;
    while (!finding.done()) {
        finding.run(QDeadlineTimer(0));
        ++lookups;
    }
    EXPECT_EQ(lookups, 5);
    EXPECT_EQ(finding.request().kind, OpenRequest::Kind::Items);
    EXPECT_EQ(finding.request().items, request.items);
    EXPECT_EQ(finding.request().missing, QStringList{dir.filePath("gone")});
    EXPECT_TRUE(finding.commandOutcome().message.has_value());

    FileGrid grid;
    RequestedItemsListing listing(grid, request, types);
    int slices = 0;
    while (!listing.done()) {
        listing.run(QDeadlineTimer(0));
        ++slices;
        EXPECT_EQ(grid.rows(), slices);
        EXPECT_EQ(listing.stepsDone(), slices);
    }
    EXPECT_EQ(slices, 4);
    EXPECT_EQ(listing.stepCount(), 4);
    EXPECT_EQ(grid.row(3).fileName, "three.txt");
    EXPECT_EQ(listing.commandOutcome().filesText, "4 file(s) found");
    EXPECT_EQ(listing.commandOutcome().statusTexts, QStringList{"Done"});

    FileGrid stopped;
    RequestedItemsListing cancelled(stopped, request, types);
    cancelled.run(QDeadlineTimer(0));
    cancelled.run(QDeadlineTimer(0));
    ASSERT_TRUE(cancelled.cancellable());
    cancelled.cancel();
    cancelled.run(QDeadlineTimer(0));
    EXPECT_TRUE(cancelled.done());
    EXPECT_EQ(stopped.rows(), 2);
    EXPECT_EQ(cancelled.filesText(), "2 file(s) found");
}
