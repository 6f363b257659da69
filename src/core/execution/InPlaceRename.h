#pragma once

#include "common/Messages.h"

#include <QString>

#include <optional>

namespace corvane {

class FileGrid;
class RenameSession;

// Renames the item of a grid row after its "File Name" cell was edited: the item at
// Location/oldName becomes Location/newName on disk, and only the "File Name" cell changes.
// On failure the cell keeps the old name and the message to show is returned. An edit that
// leaves the name as it was renames nothing.
std::optional<UserMessage> renameInPlace(FileGrid &grid, int row, const QString &oldName,
                                         const QString &newName);

// After an in-place rename from oldPath to newPath: while Undo is possible, the record of the
// rename that gave the item its name, and the records of items inside it, follow, so Undo still
// brings back the names of before Apply.
void followRenamedItem(RenameSession &session, const QString &oldPath, const QString &newPath);

} // namespace corvane
