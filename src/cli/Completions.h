#pragma once

#include "CommandEntry.h"

#include <QString>

namespace corvane::cli {

// The completion script of corvane-cli for a shell ("bash", "zsh" or "fish"), made from the
// command table and the options each command registers, so it offers exactly what the parser
// takes: commands, options, method names and the words an option's value may be. Empty for a
// shell it does not know.
QString completionScript(const QString &shell);
QStringList completionShells();

// corvane-cli completion SHELL
int runCompletion(const QStringList &arguments, QTextStream &out, QTextStream &err);
extern const CommandEntry completionCommand;

} // namespace corvane::cli
