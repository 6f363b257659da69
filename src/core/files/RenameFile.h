#pragma once

#include "common/Status.h"

#include <QString>

namespace corvane {

// Renames one file or folder. It never replaces an existing item, never moves an item into
// another folder, and on failure returns the system's description of what went wrong.
// Every rename the program makes goes through here.
Status RenameFile(const QString &oldPath, const QString &newPath);
// Gives an item back a name it had before (an undo, or an item on its way through a temporary
// name going back): as RenameFile, but a name with control characters, which only a new name
// may not hold, comes back as it was.
Status RestoreName(const QString &currentPath, const QString &originalPath);

// A fresh name for an item on its way through a temporary name in its own folder: hidden, and
// different at every call, so a rename without replacing finds it free.
QString temporaryName();

} // namespace corvane
