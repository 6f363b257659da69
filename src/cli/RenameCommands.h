#pragma once

#include "CommandEntry.h"

#include <functional>

namespace corvane::cli {

// corvane-cli list [LISTING] [--json] (DIR | --files-from FILE)
int runList(const QStringList &arguments, QTextStream &out, QTextStream &err);
// corvane-cli preview [LISTING] METHOD [--json] (DIR | --files-from FILE)
int runPreview(const QStringList &arguments, QTextStream &out, QTextStream &err);
// corvane-cli apply [LISTING] METHOD [--json] [--journal FILE] (DIR | --files-from FILE)
//
// A long apply ends early, between two renames, when Ctrl-C, a hang-up or a termination
// request comes. stopRequested, when given, is asked instead before each rename, with the
// number of renames done so far, and ends the apply the same way when it returns true.
int runApply(const QStringList &arguments, QTextStream &out, QTextStream &err);
int runApply(const QStringList &arguments, QTextStream &out, QTextStream &err,
             const std::function<bool(int renamesDone)> &stopRequested);

extern const CommandEntry listCommand;
extern const CommandEntry previewCommand;
extern const CommandEntry applyCommand;

} // namespace corvane::cli
