#pragma once

#include "CommandEntry.h"

#include <span>

namespace corvane::cli {

// Every command of corvane-cli, in the order the usage names them.
std::span<const CommandEntry *const> commandTable();

// The command that the words after the program name start with, and how many words its name
// takes; nullptr when none.
const CommandEntry *findCommand(const QStringList &words, qsizetype &nameWords);

// The commands whose name starts with the word and goes on ("show" and "set" for "tags").
QStringList subcommandsOf(const QString &word);

} // namespace corvane::cli
