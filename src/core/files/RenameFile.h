#pragma once

#include "common/Status.h"

#include <QString>

namespace corvane {

// Renames one file or folder. It never replaces an existing item, never moves an item into
// another folder, and on failure returns the system's description of what went wrong.
// Every rename the program makes goes through here.
Status RenameFile(const QString &oldPath, const QString &newPath);

} // namespace corvane
