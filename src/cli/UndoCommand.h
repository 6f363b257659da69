#pragma once

#include "CommandEntry.h"

namespace corvane::cli {

// corvane-cli undo JOURNAL: renames back every rename the journal holds, newest first.
int runUndo(const QStringList &arguments, QTextStream &out, QTextStream &err);
extern const CommandEntry undoCommand;

} // namespace corvane::cli
