#include "discovery/InPlaceRename.h"

#include "discovery/FileGrid.h"
#include "execution/RenameFile.h"

namespace corvane {

namespace {

QString joined(const QString &folder, const QString &name)
{
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

} // namespace

std::optional<UserMessage> renameInPlace(FileGrid &grid, int row, const QString &oldName,
                                         const QString &newName)
{
    if (newName == oldName)
        return std::nullopt;
    const QString folder = grid.row(row).location;
    const Status renamed = RenameFile(joined(folder, oldName), joined(folder, newName));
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
