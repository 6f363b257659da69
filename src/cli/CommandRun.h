#pragma once

#include <QTextStream>

#include <functional>

namespace corvane {
class FolderLock;
}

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

} // namespace corvane::cli
