#include "CommandRun.h"

#include "InterruptWatch.h"
#include "common/CommandOutcome.h"
#include "common/LongRun.h"
#include "execution/FolderLock.h"

#include <optional>

namespace corvane::cli {

using namespace Qt::StringLiterals;

namespace {

BatchStepHook stepHook = nullptr;

} // namespace

std::function<void(const QString &text)> waitingNotice(QTextStream &err)
{
    return [&err](const QString &text) {
        err << u"corvane-cli: "_s << text << u'\n';
        err.flush();
    };
}

void waitForFolder(FolderLock &lock, QTextStream &err)
{
    lock.takeOrWait(waitingNotice(err));
}

void setBatchStepHook(BatchStepHook hook)
{
    stepHook = hook;
}

BatchStepHook batchStepHook()
{
    return stepHook;
}

bool driveToEnd(LongRun &run, const Drive &drive)
{
    std::optional<InterruptWatch> interrupts;
    if (drive.interruptible && !drive.stopRequested)
        interrupts.emplace();
    const BatchStepHook hook = drive.batchSteps ? stepHook : nullptr;
    const bool stepwise = hook || interrupts || drive.stopRequested || drive.afterSlice;
    while (!run.done()) {
        if (drive.stopRequested ? drive.stopRequested(run.stepsDone())
                                : interrupts && interrupts->interrupted())
            return false;
        if (hook)
            hook(run.stepsDone());
        // One step per call, so that a stop comes right after the step under way.
        run.run(stepwise ? QDeadlineTimer(0) : QDeadlineTimer(QDeadlineTimer::Forever));
        if (drive.afterSlice && !drive.afterSlice())
            return false;
    }
    return true;
}

QString interruptedText(int done, int count, QStringView items)
{
    return u"corvane-cli: interrupted after %1 of %2 %3"_s.arg(
        QString::number(done), QString::number(count), items.toString());
}

int exitStatusOf(const CommandOutcome &outcome, bool stopped)
{
    if (!outcome.ran)
        return ExitUsage;
    return stopped || outcome.message || outcome.failedCount > 0 || !outcome.recordError.isEmpty()
               ? ExitSomeFailed
               : ExitOk;
}

} // namespace corvane::cli
