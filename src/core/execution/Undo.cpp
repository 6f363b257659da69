#include "execution/Undo.h"

#include "discovery/FileGrid.h"
#include "engine/RenameSession.h"
#include "execution/FolderIndex.h"
#include "execution/ItemPath.h"
#include "execution/RenameFile.h"
#include "settings/ProgramSettings.h"

#include <QHash>

#include <exception>

namespace corvane {

ExecutionOutcome Undo(RenameSession &session, FileGrid &grid, const ProgramSettings &settings)
{
    if (!session.cmdUndoEnabled())
        return {};
    ExecutionOutcome outcome = undoRenameRecords(session.RenameRecords(), grid, settings);
    if (!outcome.message)
        session.markUndone();
    return outcome;
}

ExecutionOutcome undoRenameRecords(CFiles &records, FileGrid &grid, const ProgramSettings &settings)
{
    ExecutionOutcome outcome;
    outcome.ran = true;

    if (grid.hasDataRows())
        grid.setColumnColor(FileGrid::NewFileName, settings.ForeColor);
    outcome.statusTexts << QString() << QStringLiteral("Undoing Rename Files...");

    const qint32 count = records.Count();

    // The grid may have been listed again since the Apply: rows are found by path, not number.
    QHash<QString, int> rowOfPath;
    rowOfPath.reserve(grid.rows());
    FolderIndex rowFolders;
    for (int r = 1; r <= grid.rows(); ++r) {
        rowOfPath.insert(grid.rowPath(r), r);
        rowFolders.add(grid.row(r).location, r);
    }
    FolderIndex recordFolders;
    for (qint32 i = 1; i <= count; ++i)
        recordFolders.add(records.Item(i).Location, i);
    const auto moveRow = [&](int r, const QString &oldFolder, const QString &folder) {
        const QString &name = grid.row(r).fileName;
        if (rowOfPath.value(itemPath(oldFolder, name)) == r)
            rowOfPath.remove(itemPath(oldFolder, name));
        rowOfPath.insert(itemPath(folder, name), r);
        grid.setCellText(r, FileGrid::Location, folder);
    };
    const auto moveRecord = [&records](int i, const QString &, const QString &folder) {
        records.Item(i).Location = folder;
    };

    try {
        // Newest first, so a chain of renames comes apart in the order it was made.
        for (qint32 i = count; i >= 1; --i) {
            const CFile &record = records.Item(i);
            const QString currentPath = itemPath(record.Location, record.NewFile);
            const QString originalPath = itemPath(record.Location, record.OriginalFile);
            const int r = rowOfPath.value(currentPath);
            if (RenameFile(currentPath, originalPath)) {
                ++outcome.RenamedCount;
                if (r > 0) {
                    rowOfPath.remove(currentPath);
                    rowOfPath.insert(originalPath, r);
                    grid.setCellText(r, FileGrid::FileName, record.OriginalFile);
                    grid.setCellText(r, FileGrid::NewFileName, QStringLiteral("Undo (OK)"));
                }
                rowFolders.relocate(currentPath, originalPath, moveRow);
                recordFolders.relocate(currentPath, originalPath, moveRecord);
            } else {
                ++outcome.FailedCount;
                if (r > 0) {
                    grid.setCellText(r, FileGrid::NewFileName, QStringLiteral("Undo (Error)"));
                    grid.setCellColor(r, FileGrid::NewFileName, kColorRed);
                }
            }
        }
    } catch (const std::exception &error) {
        outcome.message = UserMessage{failureMessage(QStringLiteral("Unable to undo rename files."),
                                                     QString::fromLocal8Bit(error.what())),
                                      MessageIcon::Information};
        return outcome;
    }

    outcome.summary = renameSummary(outcome.RenamedCount, outcome.FailedCount);
    outcome.statusTexts << outcome.summary;
    return outcome;
}

} // namespace corvane
