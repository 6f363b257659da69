// The history's batches are listed a record at a time, so a window over a long history stays
// responsive; the listing is the same as the one read in one go.
#include "history/History.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

using namespace corvane;
using corvane::test::TempFolder;

namespace {

QByteArray batchRecord(const QString &id)
{
    return R"({"format": "corvane-batch", "version": 2, "kind": "rename", "id": ")" + id.toUtf8() +
           R"(", "folder": "/tmp"})"
           "\n"
           R"({"end": "done", "done": 0, "failed": 0})"
           "\n";
}

} // namespace

TEST(HistoryListingTest, BatchesAreReadARecordASlice)
{
    TempFolder dir;
    const QString history = dir.makeFolder("corvane/history");
    const QStringList ids{"20260101-000000-000-aaaa", "20260102-000000-000-bbbb",
                          "20260103-000000-000-cccc"};
    for (const QString &id : ids)
        dir.writeFile("corvane/history/" + id + ".batch", batchRecord(id));
    dir.writeFile("corvane/history/20260104-000000-000-dddd.batch", "not a batch\n");

    History::ListingRun run(0, history);
    EXPECT_EQ(run.stepCount(), 4);
    int slices = 0;
    while (!run.done()) {
        run.run(QDeadlineTimer(0));
        ++slices;
        EXPECT_EQ(run.stepsDone(), slices);
    }
    EXPECT_EQ(slices, 4);
    const History::Listing sliced = run.takeListing();
    const History::Listing whole = History::list(0, history);
    ASSERT_EQ(sliced.batches.size(), 3u);
    ASSERT_EQ(whole.batches.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(sliced.batches[i].id, ids[qsizetype(2 - i)]); // newest first
        EXPECT_EQ(sliced.batches[i].id, whole.batches[i].id);
        EXPECT_EQ(sliced.batches[i].state, whole.batches[i].state);
    }
    EXPECT_EQ(sliced.damaged, whole.damaged);
    EXPECT_EQ(sliced.damaged.size(), 1);

    // A window that closes stops the reading where it is.
    History::ListingRun stopped(0, history);
    stopped.run(QDeadlineTimer(0));
    ASSERT_TRUE(stopped.cancellable());
    stopped.cancel();
    EXPECT_TRUE(stopped.done());
    // The newest record was the damaged one.
    EXPECT_EQ(stopped.stepsDone(), 1);
    EXPECT_TRUE(stopped.listing().batches.empty());
    EXPECT_EQ(stopped.listing().damaged.size(), 1);

    // A limit ends the listing once it has that many batches.
    History::ListingRun newest(1, history);
    newest.runToEnd();
    EXPECT_TRUE(newest.done());
    ASSERT_EQ(newest.listing().batches.size(), 1u);
    EXPECT_EQ(newest.listing().batches[0].id, ids.last());
}
