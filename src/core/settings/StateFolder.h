#pragma once

#include "common/Status.h"

#include <QString>

namespace corvane {

// The per-user folder for what the program keeps between runs that is neither a setting nor a
// document (the rename history, the window's geometry): "corvane" in $XDG_STATE_HOME, or in
// ~/.local/state when that is unset, empty or not an absolute path. Finding the path creates
// nothing.
QString userStateFolder();

// Creates the folder (and its parents) when it is missing, readable by the user alone, since
// the history names the user's files. False when it cannot be created.
bool makeUserStateFolder(const QString &folder);

// Whether what the folder holds may be acted on: it is a folder itself (not a symbolic link),
// the user's own, and no one else may write into it. A folder that does not exist passes.
Status checkPrivateFolder(const QString &folder);

} // namespace corvane
