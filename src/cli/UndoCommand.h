#pragma once

#include "CommandSpec.h"

namespace corvane::cli {

// corvane-cli undo JOURNAL: renames back every rename the journal holds, newest first.
int runUndo(const QStringList &arguments, QTextStream &out, QTextStream &err);
extern const CommandSpec undoCommand;

} // namespace corvane::cli
