#pragma once

#include <QStringList>
#include <QTextStream>

namespace corvane::cli {

// corvane-cli history: the batches of the history, newest first.
int runHistory(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace corvane::cli
