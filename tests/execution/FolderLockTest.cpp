#include "execution/FolderLock.h"
#include "execution/ApplyRun.h"

#include "discovery/FileGrid.h"
#include "engine/CFiles.h"
#include "engine/MethodParameters.h"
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

} // namespace
