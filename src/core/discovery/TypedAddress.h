#pragma once

#include "common/Result.h"

#include <QDir>
#include <QString>

namespace corvane {

// The folder a path typed into the Address box names, as CurrentFolder (ending with "/"): "~"
// and "~/..." stand for the home folder, a relative path is taken from the listed folder, and
// "." and ".." are resolved. A path that names no folder that can be listed fails with the
// status bar's text ("/tmp/x: No such folder").
Result<QString> folderFromAddress(const QString &typed, const QString &currentFolder,
                                  const QString &home = QDir::homePath());

} // namespace corvane
