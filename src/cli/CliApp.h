#pragma once

#include <QStringList>
#include <QTextStream>

namespace corvane::cli {

// Exit statuses of every command.
enum ExitStatus : int { ExitOk = 0, ExitSomeFailed = 1, ExitUsage = 2 };

// Runs one command line (arguments[0] is the program name). Output goes to out, messages to
// err; the result is the process's exit status. Tests run commands in-process through this.
int runCli(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace corvane::cli
