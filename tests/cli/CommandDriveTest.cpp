// Every command's run goes to its end through one driver, with one set of exit statuses.
#include "CommandRun.h"

#include "common/CommandOutcome.h"
#include "common/LongRun.h"

#include <gtest/gtest.h>

#include <vector>

using namespace corvane;
using namespace corvane::cli;

namespace {

// A run of a fixed number of steps that does as many as each call's deadline allows.
class CountedRun final : public LongRun
{
public:
    explicit CountedRun(int steps) : m_steps(steps) {}
    void run(QDeadlineTimer deadline) override
    {
        ++calls;
        do
            ++m_done;
        while (m_done < m_steps && !deadline.hasExpired());
    }
    bool done() const override { return m_done >= m_steps; }
    int stepsDone() const override { return m_done; }
    int stepCount() const override { return m_steps; }
    QString messageText() const override { return {}; }
    CommandOutcome commandOutcome() const override { return {}; }

    int calls = 0;

private:
    int m_steps;
    int m_done = 0;
};

std::vector<int> hookCalls;
void recordHook(int itemsDone)
{
    hookCalls.push_back(itemsDone);
}

} // namespace

TEST(CommandDriveTest, ARunWatchedBetweenStepsGoesOneStepAtATimeAndStopsWhereAsked)
{
    CountedRun plain(5);
    EXPECT_TRUE(driveToEnd(plain));
    EXPECT_EQ(plain.calls, 1);

    CountedRun stopped(5);
    EXPECT_FALSE(driveToEnd(stopped, Drive{.batchSteps = false,
                                           .interruptible = true,
                                           .stopRequested = [](int done) { return done == 3; },
                                           .afterSlice = {}}));
    EXPECT_EQ(stopped.stepsDone(), 3);
    EXPECT_FALSE(stopped.done());

    int slices = 0;
    CountedRun followed(5);
    EXPECT_FALSE(driveToEnd(followed, Drive{.batchSteps = false,
                                            .interruptible = false,
                                            .stopRequested = {},
                                            .afterSlice = [&] { return ++slices < 2; }}));
    EXPECT_EQ(followed.stepsDone(), 2);

    // The batch step hook sees the items of a batch, and only of a batch.
    hookCalls.clear();
    setBatchStepHook(recordHook);
    CountedRun batch(3);
    EXPECT_TRUE(driveToEnd(
        batch,
        Drive{.batchSteps = true, .interruptible = false, .stopRequested = {}, .afterSlice = {}}));
    CountedRun preview(3);
    EXPECT_TRUE(driveToEnd(preview));
    setBatchStepHook(nullptr);
    EXPECT_EQ(hookCalls, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(preview.calls, 1);
}

TEST(CommandDriveTest, TheExitStatusFollowsTheOutcome)
{
    struct Case
    {
        const char *what;
        CommandOutcome outcome;
        bool stopped;
        int exit;
    };
    CommandOutcome refused;
    refused.ran = false;
    refused.message = UserMessage{"No.", MessageIcon::Critical};
    CommandOutcome failed;
    failed.failedCount = 1;
    CommandOutcome withMessage;
    withMessage.message = UserMessage{"Stopped.", MessageIcon::Critical};
    CommandOutcome unrecorded;
    unrecorded.recordError = "The disk is full.";
    const Case cases[] = {
        {"all done", CommandOutcome{}, false, ExitOk},
        {"refused", refused, false, ExitUsage},
        {"refused, though stopped", refused, true, ExitUsage},
        {"an item failed", failed, false, ExitSomeFailed},
        {"stopped part-way", CommandOutcome{}, true, ExitSomeFailed},
        {"a message", withMessage, false, ExitSomeFailed},
        {"the record is incomplete", unrecorded, false, ExitSomeFailed},
    };
    for (const Case &c : cases)
        EXPECT_EQ(exitStatusOf(c.outcome, c.stopped), c.exit) << c.what;
}
