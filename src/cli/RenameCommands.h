#pragma once

#include <QStringList>
#include <QTextStream>

#include <functional>

namespace corvane::cli {

// corvane-cli list [LISTING] DIR
int runList(const QStringList &arguments, QTextStream &out, QTextStream &err);
// corvane-cli preview [LISTING] METHOD DIR
int runPreview(const QStringList &arguments, QTextStream &out, QTextStream &err);
// corvane-cli apply [LISTING] METHOD [--journal FILE] DIR
//
// A long apply ends early, between two renames, when Ctrl-C, a hang-up or a termination
// request comes. stopRequested, when given, is asked instead before each rename, with the
// number of renames done so far, and ends the apply the same way when it returns true.
int runApply(const QStringList &arguments, QTextStream &out, QTextStream &err,
             const std::function<bool(int renamesDone)> &stopRequested = {});

} // namespace corvane::cli
