#pragma once

#include "CommandSpec.h"

namespace corvane::cli {

// corvane-cli list [LISTING] [--json] (DIR | --files-from FILE)
int runList(const QStringList &arguments, QTextStream &out, QTextStream &err);
// corvane-cli preview [LISTING] METHOD [--json] (DIR | --files-from FILE)
int runPreview(const QStringList &arguments, QTextStream &out, QTextStream &err);
// corvane-cli apply [LISTING] METHOD [--json] [--journal FILE] (DIR | --files-from FILE)
int runApply(const QStringList &arguments, QTextStream &out, QTextStream &err);

extern const CommandSpec listCommand;
extern const CommandSpec previewCommand;
extern const CommandSpec applyCommand;

} // namespace corvane::cli
