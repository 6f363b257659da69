#pragma once

#include "CommandRun.h"

#include <QStringList>
#include <QTextStream>

namespace corvane::cli {

// Runs one command line (arguments[0] is the program name). Output goes to out, messages to
// err; the result is the process's exit status. Tests run commands in-process through this.
int runCli(const QStringList &arguments, QTextStream &out, QTextStream &err);

// The whole program: the process set up as corvane-cli runs (a closed pipe, the arguments'
// own bytes), then runCli on standard output and standard error.
int runProgram(int argc, char *argv[]);

} // namespace corvane::cli
