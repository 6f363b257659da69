#pragma once

#include <QTextStream>

#include <functional>

namespace corvane {
class FolderLock;
class LongRun;
struct CommandOutcome;
} // namespace corvane

namespace corvane::cli {

// What every command shares, apart from the program's own start (CliApp).

// Exit statuses of every command.
enum ExitStatus : int { ExitOk = 0, ExitSomeFailed = 1, ExitUsage = 2 };

// Takes a batch's folder lock, saying on standard error that it waits when another Apply or Set
// Tag holds it.
void waitForFolder(FolderLock &lock, QTextStream &err);
// What says so, for a command whose core takes the lock itself.
std::function<void(const QString &text)> waitingNotice(QTextStream &err);

// Called with the count of items a batch has done (renames of an apply, files of a tag write)
// before it goes on to the next one. The program sets none; a test's copy of it ends itself
// there, at an exact point, as a crash or a power cut would.
using BatchStepHook = void (*)(int itemsDone);
void setBatchStepHook(BatchStepHook hook);
BatchStepHook batchStepHook();

// How a command's run is driven to its end.
struct Drive
{
    // The run is a batch of items (renames, undos, tag writes): the batch step hook sees the
    // count of items done before each one.
    bool batchSteps = false;
    // Ctrl-C, a hang-up or a termination request stops the run between two of its steps, so it
    // can still report what it did; otherwise they end the program as they always do.
    bool interruptible = false;
    // A stop of the caller's own in place of the interrupts, asked before every step.
    std::function<bool(int stepsDone)> stopRequested;
    // After every slice, for output that follows the run; false stops the run there.
    std::function<bool()> afterSlice;
};

// Every command's one way to run a LongRun: to its end, a step at a time when anything watches
// between the steps, in one go otherwise. False when it was stopped before its end (the run is
// then not done).
bool driveToEnd(LongRun &run, const Drive &drive = {});

// What a command stopped by an interrupt says on standard error after its output:
// "corvane-cli: interrupted after 3 of 10 renames", with the word for its items.
QString interruptedText(int done, int count, QStringView items);

// The exit status every command ends with: 2 when it was not allowed to run (nothing was
// touched), 1 when it was stopped, something it tried failed or its record is incomplete, 0
// otherwise.
int exitStatusOf(const CommandOutcome &outcome, bool stopped = false);

} // namespace corvane::cli
