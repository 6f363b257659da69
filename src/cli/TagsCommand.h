#pragma once

#include "CommandEntry.h"

namespace corvane::cli {

// corvane-cli tags show [--json] FILE...
int runTagsShow(const QStringList &arguments, QTextStream &out, QTextStream &err);
// corvane-cli tags set (--id3v1|--id3v2) ... FILE...
int runTagsSet(const QStringList &arguments, QTextStream &out, QTextStream &err);

// corvane-cli tags from-names --mask MASK (--id3v1|--id3v2|--both) [--yes] FILE...
int runTagsFromNames(const QStringList &arguments, QTextStream &out, QTextStream &err);

extern const CommandEntry tagsShowCommand;
extern const CommandEntry tagsFromNamesCommand;
extern const CommandEntry tagsSetCommand;

} // namespace corvane::cli
