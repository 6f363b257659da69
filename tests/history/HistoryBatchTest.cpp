// A command's batch of the history: opened for the command, headed alike for both front ends,
// and gone again when nothing was written to it.
#include "history/HistoryBatch.h"

#include "engine/MethodParameters.h"
#include "execution/TagWriteRecorder.h"
#include "settings/ProgramSettings.h"

#include "TempFolder.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace corvane;
using corvane::test::TempFolder;

namespace {

QStringList records(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files);
}

} // namespace

TEST(HistoryBatchTest, ABatchNothingWasWrittenToLeavesNoRecord)
{
    TempFolder dir;
    const QString history = dir.filePath("history");
    {
        HistoryBatch batch(ProgramSettings{}, BatchSource::Window, HistoryBatch::Keep::Yes,
                           history);
        ASSERT_TRUE(batch.status().ok());
        EXPECT_TRUE(batch.kept());
        EXPECT_FALSE(batch.id().isEmpty());
        EXPECT_EQ(records(history).size(), 1);
    }
    EXPECT_TRUE(records(history).isEmpty());

    HistoryBatch unkept(ProgramSettings{}, BatchSource::CommandLine, HistoryBatch::Keep::No,
                        history);
    EXPECT_TRUE(unkept.status().ok());
    EXPECT_FALSE(unkept.kept());
    EXPECT_TRUE(unkept.id().isEmpty());
    EXPECT_EQ(unkept.recordTags(dir.path(), "ID3V2: Title", {}), nullptr);
    EXPECT_TRUE(records(history).isEmpty());
}

TEST(HistoryBatchTest, ATagBatchIsHeadedForItsSourceAndEndsStoppedWhenItsRunDidNotEndIt)
{
    TempFolder dir;
    const QString history = dir.filePath("history");
    QString id;
    {
        HistoryBatch batch(ProgramSettings{}, BatchSource::CommandLine, HistoryBatch::Keep::Yes,
                           history);
        id = batch.id();
        TagWriteRecorder *recorder =
            batch.recordTags(dir.path(), "ID3V2: Title", {"title : Blue Hour"});
        ASSERT_NE(recorder, nullptr);
    }
    const History::Listing listing = History::list(0, history);
    ASSERT_EQ(listing.batches.size(), 1u);
    const History::Summary &summary = listing.batches.front();
    EXPECT_EQ(summary.id, id);
    EXPECT_EQ(summary.header.kind, "tags");
    EXPECT_EQ(summary.header.source, "command line");
    EXPECT_EQ(summary.header.folder, dir.path());
    EXPECT_EQ(summary.header.what, "ID3V2: Title");
    EXPECT_EQ(summary.header.parameters, QStringList{"title : Blue Hour"});
    EXPECT_NE(summary.state, "running");
}

// An apply that renames nothing still writes its journal, so an undo of it finds an empty
// batch rather than a missing one.
TEST(HistoryBatchTest, AnApplyOfNothingStillWritesItsJournal)
{
    TempFolder dir;
    BatchFile journal;
    const QString path = dir.filePath("apply.journal");
    ASSERT_TRUE(journal.create(path, BatchFile::Create::New).ok());
    HistoryBatch batch(ProgramSettings{}, BatchSource::CommandLine, HistoryBatch::Keep::No,
                       dir.filePath("history"));
    MethodParameters parameters;
    batch.recordNothingApplied(dir.path(), parameters, &journal);

    const RenameJournal::ReadResult read = RenameJournal::readRecord(path);
    ASSERT_TRUE(read.status.ok()) << read.status.error().toStdString();
    EXPECT_EQ(read.batch.header.kind, "rename");
    EXPECT_EQ(read.batch.header.source, "command line");
    EXPECT_EQ(read.batch.header.folder, dir.path());
    EXPECT_TRUE(read.batch.items.empty());
    EXPECT_TRUE(read.batch.ended);
}
