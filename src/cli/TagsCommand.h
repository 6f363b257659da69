#pragma once

#include <QStringList>
#include <QTextStream>

namespace corvane::cli {

// corvane-cli tags show [--json] FILE... and corvane-cli tags set (--id3v1|--id3v2) ... FILE...
int runTags(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace corvane::cli
