#include "discovery/InPlaceRename.h"

#include "discovery/FileGrid.h"
#include "execution/ItemPath.h"
#include "execution/RenameFile.h"

namespace corvane {

std::optional<UserMessage> renameInPlace(FileGrid &grid, int row, const QString &oldName,
                                         const QString &newName)
{
    if (newName == oldName)
        return std::nullopt;
    const QString folder = grid.row(row).location;
    const Status renamed = RenameFile(itemPath(folder, oldName), itemPath(folder, newName));
    if (!renamed) {
        grid.setCellText(row, FileGrid::FileName, oldName);
        return UserMessage{failureMessage(QStringLiteral("Unable to rename."), renamed.error()),
                           MessageIcon::Information};
    }
    grid.setCellText(row, FileGrid::FileName, newName);
    grid.markChanged();
    return std::nullopt;
}

} // namespace corvane
