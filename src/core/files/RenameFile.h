#pragma once

#include "common/Status.h"

#include <QString>

namespace corvane {

// Renames one file or folder. It never replaces an existing item, never moves an item into
// another folder, and on failure returns the system's description of what went wrong.
// Every rename the program makes goes through here.
Status RenameFile(const QString &oldPath, const QString &newPath);

// A fresh name for an item on its way through a temporary name in its own folder: hidden, and
// different at every call, so a rename without replacing finds it free.
QString temporaryName();

} // namespace corvane
