#pragma once

#include <QStringList>
#include <QTextStream>

namespace corvane::cli {

// corvane-cli undo JOURNAL: renames back every rename the journal holds, newest first.
int runUndo(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace corvane::cli
