#pragma once

#include "CommandEntry.h"

#include <QString>

#include <span>

namespace corvane::cli {

// The completion script of corvane-cli for a shell ("bash", "zsh" or "fish"), made from the
// commands and the options each registers, so it offers exactly what the parser takes:
// commands, options, method names and the words an option's value may be. Empty for a shell it
// does not know.
QString completionScript(const QString &shell, std::span<const CommandEntry *const> commands);
QStringList completionShells();

} // namespace corvane::cli
