#pragma once

#include <QStringList>
#include <QTextStream>

namespace corvane {
class FolderLock;
}

namespace corvane::cli {

// Exit statuses of every command.
enum ExitStatus : int { ExitOk = 0, ExitSomeFailed = 1, ExitUsage = 2 };

// Runs one command line (arguments[0] is the program name). Output goes to out, messages to
// err; the result is the process's exit status. Tests run commands in-process through this.
int runCli(const QStringList &arguments, QTextStream &out, QTextStream &err);

// The whole program: the process set up as corvane-cli runs (a closed pipe, the arguments'
// own bytes), then runCli on standard output and standard error.
int runProgram(int argc, char *argv[]);

// Called with the count of items a batch has done (renames of an apply, files of a tag write)
// before it goes on to the next one. The program sets none; a test's copy of it ends itself
// there, at an exact point, as a crash or a power cut would.
// Takes a batch's folder lock, saying on standard error that it waits when another Apply or Set
// Tag holds it.
void waitForFolder(FolderLock &lock, QTextStream &err);

using BatchStepHook = void (*)(int itemsDone);
void setBatchStepHook(BatchStepHook hook);
BatchStepHook batchStepHook();

} // namespace corvane::cli
