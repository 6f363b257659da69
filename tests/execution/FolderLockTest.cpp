#include "execution/FolderLock.h"
#include "execution/ApplyRun.h"
#include "execution/SetTagCommand.h"

#include "discovery/FileGrid.h"
#include "engine/CFiles.h"
#include "engine/MethodParameters.h"
#include "engine/MethodTable.h"
#include "settings/ProgramSettings.h"
#include "settings/StateFolder.h"

#include "FixedClock.h"
#include "TempFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace corvane;
using namespace corvane::test;

namespace {

QStringList lockFiles()
{
    return QDir(userStateFolder() + "/locks").entryList(QDir::Files);
}

// Two batches on one folder: the second, however it names the folder, waits until the first has
// let go, then runs as a whole; nothing of the locks is left behind.
TEST(FolderLock, ASecondApplyOnTheFolderWaitsForTheFirst)
{
    TempFolder disk;
    disk.writeFile("a.txt", "a");
    const QString folder = disk.path();
    const QString link = disk.filePath("../" + QDir(folder).dirName() + "-link");
    ASSERT_TRUE(QFile::link(folder, link));

    auto first = std::make_unique<FolderLock>(folder);
    ASSERT_TRUE(first->take(QDeadlineTimer(QDeadlineTimer::Forever)));
    ASSERT_TRUE(first->held());
    FolderLock viaLink(link);
    EXPECT_FALSE(viaLink.take(QDeadlineTimer(0)));
    EXPECT_TRUE(viaLink.waiting());
    EXPECT_FALSE(viaLink.held());

    FileGrid grid;
    GridRow row;
    row.fileName = "a.txt";
    row.check = GridRow::Check::Checked;
    row.location = folder;
    grid.appendRow(row);
    CFiles records;
    records.Add(CFile{"a.txt", "b.txt", 1, folder});
    const ProgramSettings settings;
    const MethodParameters parameters = defaultMethodParameters(settings);
    const FixedClock clock;
    ApplyRun run(records, grid, parameters, settings, clock);
    run.lockFolder(link);

    run.run(QDeadlineTimer(0));
    EXPECT_FALSE(run.done());
    EXPECT_EQ(run.messageText(),
              "Waiting for another Apply or Set Tag in " + link + " to finish...");
    EXPECT_EQ(run.renamesDone(), 0);
    EXPECT_TRUE(disk.exists("a.txt"));

    first.reset();
    run.runToEnd();
    EXPECT_TRUE(run.done());
    EXPECT_EQ(run.outcome().RenamedCount, 1);
    EXPECT_EQ(disk.readFile("b.txt"), "a");
    EXPECT_EQ(lockFiles(), QStringList{}) << "the run let go of its lock when it ended";
    QFile::remove(link);
}

// The same for a Set Tag from the window: it says that it waits and writes no file until the
// other batch lets go of the folder.
TEST(FolderLock, ASetTagOnTheFolderWaitsForTheOtherBatch)
{
    TempFolder disk;
    const QByteArray audio(1024, '\0');
    disk.writeFile("song.mp3", audio);
    FileGrid grid;
    GridRow row;
    row.fileName = "song.mp3";
    row.extension = "mp3";
    row.check = GridRow::Check::Checked;
    row.location = disk.path().chopped(1);
    grid.appendRow(row);

    auto other = std::make_unique<FolderLock>(disk.path());
    ASSERT_TRUE(other->take(QDeadlineTimer(QDeadlineTimer::Forever)));
    TagEditorFields fields;
    fields.txtTitle = "Blue Hour";
    fields.changed = TagEditorField::Title;
    const ProgramSettings settings;
    SetTagRun run(fields, settings);
    run.lockFolder(disk.path());
    run.start(grid);
    run.run(grid, QDeadlineTimer(0));
    EXPECT_FALSE(run.done());
    EXPECT_EQ(run.messageText(),
              "Waiting for another Apply or Set Tag in " + disk.path() + " to finish...");
    EXPECT_EQ(disk.readFile("song.mp3"), audio);

    other.reset();
    run.runToEnd(grid);
    EXPECT_EQ(grid.cellText(1, FileGrid::NewFileName), "Set Tag (OK)");
    EXPECT_EQ(run.messageText(), "Set Tag information done.");
    EXPECT_TRUE(disk.readFile("song.mp3").startsWith(audio));
    EXPECT_TRUE(disk.readFile("song.mp3").contains("TAGBlue Hour"));
    EXPECT_EQ(lockFiles(), QStringList{});
}

} // namespace
