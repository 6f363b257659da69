#pragma once

#include <QStringList>
#include <QTextStream>

namespace corvane::cli {

// corvane-cli list [LISTING] DIR
int runList(const QStringList &arguments, QTextStream &out, QTextStream &err);
// corvane-cli preview [LISTING] METHOD DIR
int runPreview(const QStringList &arguments, QTextStream &out, QTextStream &err);
// corvane-cli apply [LISTING] METHOD [--journal FILE] DIR
int runApply(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace corvane::cli
