#include "execution/InPlaceRename.h"

#include "common/Translations.h"
#include "discovery/FileGrid.h"
#include "discovery/ListingValues.h"
#include "engine/RenameSession.h"
#include "execution/FolderIndex.h"
#include "files/FolderVolume.h"
#include "files/ItemPath.h"
#include "files/NameRules.h"
#include "files/RenameFile.h"

namespace corvane {

std::optional<UserMessage> renameInPlace(FileGrid &grid, int row, const QString &oldName,
                                         const QString &newName)
{
    if (newName == oldName)
        return std::nullopt;
    const QString folder = grid.row(row).location;
    // Some volumes lose the item when they refuse its new name, so such a name is never tried.
    Status renamed = checkVolumeName(folderVolume(folder).format, newName);
    if (renamed)
        renamed = RenameFile(itemPath(folder, oldName), itemPath(folder, newName));
    if (!renamed) {
        grid.setCellText(row, FileGrid::FileName, oldName);
        return UserMessage{
            failureMessage(shownText(QT_TRANSLATE_NOOP("corvane", "Unable to rename.")),
                           renamed.error()),
            MessageIcon::Critical};
    }
    grid.setCellText(row, FileGrid::FileName, newName);
    // The extension cell follows the new name, so the next preview keeps the extension the item
    // really has (a.txt renamed to b.md must not come back as 1.txt).
    grid.setCellText(row, FileGrid::Extension, GetExtension(newName));
    // Rows of items inside a renamed folder follow it, as they do after Apply; otherwise they
    // would point into a folder that is no longer there.
    FolderIndex rowFolders;
    for (int r = 1; r <= grid.rows(); ++r)
        rowFolders.add(grid.row(r).location, r);
    rowFolders.relocate(itemPath(folder, oldName), itemPath(folder, newName),
                        [&grid](int r, const QString &, const QString &newFolder) {
                            grid.setCellText(r, FileGrid::Location, newFolder);
                        });
    grid.markChanged();
    return std::nullopt;
}

void followRenamedItem(RenameSession &session, const QString &oldPath, const QString &newPath)
{
    if (!session.cmdUndoEnabled())
        return;
    const QString newName = newPath.mid(newPath.lastIndexOf(QLatin1Char('/')) + 1);
    FolderIndex recordFolders;
    std::span<CFile> records = session.RenameRecords().records();
    for (size_t i = 0; i < records.size(); ++i) {
        CFile &record = records[i];
        if (itemPath(record.Location, record.NewFile) == oldPath)
            record.NewFile = newName;
        recordFolders.add(record.Location, int(i));
    }
    recordFolders.relocate(oldPath, newPath, [&](int i, const QString &, const QString &folder) {
        records[size_t(i)].Location = folder;
    });
}

} // namespace corvane
