#pragma once

#include "CommandEntry.h"

namespace corvane::cli {

// corvane-cli history: the batches of the history, newest first.
int runHistory(const QStringList &arguments, QTextStream &out, QTextStream &err);
extern const CommandEntry historyCommand;

} // namespace corvane::cli
