#include "execution/Apply.h"

#include "discovery/FileGrid.h"
#include "engine/RenameSession.h"
#include "execution/FolderIndex.h"
#include "execution/ItemPath.h"
#include "execution/RenameFile.h"
#include "execution/RenameLog.h"
#include "settings/ProgramSettings.h"

#include <exception>

namespace corvane {

namespace {

// The records that did not fail, in their order: what Undo will rename back.
CFiles survivors(const std::vector<CFile> &records, const std::vector<bool> &failed)
{
    CFiles result;
    for (size_t i = 0; i < records.size(); ++i) {
        if (!failed[i])
            result.Add(records[i]);
    }
    return result;
}

} // namespace

ApplyOutcome Apply(RenameSession &session, FileGrid &grid, const MethodParameters &parameters,
                   const ProgramSettings &settings, const Clock &clock)
{
    if (!session.cmdApplyEnabled())
        return {};
    if (!session.applyAllowed(grid)) {
        ApplyOutcome refused;
        refused.message = UserMessage{QStringLiteral("The list of files has changed since the "
                                                     "preview. Preview the new names again."),
                                      MessageIcon::Information};
        return refused;
    }
    ApplyOutcome outcome =
        applyRenameRecords(session.RenameRecords(), grid, parameters, settings, clock);
    if (!outcome.message)
        session.markApplied();
    return outcome;
}

ApplyOutcome applyRenameRecords(CFiles &renameRecords, FileGrid &grid,
                                const MethodParameters &parameters, const ProgramSettings &settings,
                                const Clock &clock)
{
    ApplyOutcome outcome;
    outcome.ran = true;

    if (grid.hasDataRows())
        grid.setColumnColor(FileGrid::NewFileName, settings.ForeColor);
    outcome.statusTexts << QString();
    RenameLog log(parameters, clock.now());
    outcome.statusTexts << QStringLiteral("Renaming Files...");

    std::vector<CFile> records(renameRecords.begin(), renameRecords.end());
    std::vector<bool> failed(records.size(), false);

    // When a folder is renamed, the rows and the records of the items inside it follow it.
    FolderIndex rowFolders;
    for (int r = 1; r <= grid.rows(); ++r)
        rowFolders.add(grid.row(r).location, r);
    FolderIndex recordFolders;
    for (size_t i = 0; i < records.size(); ++i)
        recordFolders.add(records[i].Location, static_cast<int>(i));
    const auto moveRow = [&grid](int r, const QString &, const QString &folder) {
        grid.setCellText(r, FileGrid::Location, folder);
    };
    const auto moveRecord = [&records](int i, const QString &, const QString &folder) {
        records[static_cast<size_t>(i)].Location = folder;
    };

    try {
        for (size_t i = 0; i < records.size(); ++i) {
            const CFile &record = records[i];
            const int r = record.RowLocation;
            grid.row(r); // a record without its row stops the run before its rename
            const QString oldPath = itemPath(record.Location, record.OriginalFile);
            const QString newPath = itemPath(record.Location, record.NewFile);
            const Status renamed = RenameFile(oldPath, newPath);
            if (renamed) {
                log.renamed(oldPath, newPath);
                ++outcome.RenamedCount;
                outcome.renames.push_back({record.Location, record.OriginalFile, record.NewFile});
                grid.setCellText(r, FileGrid::FileName, record.NewFile);
                grid.setCellText(r, FileGrid::NewFileName, QStringLiteral("Rename File (OK)"));
                rowFolders.relocate(oldPath, newPath, moveRow);
                recordFolders.relocate(oldPath, newPath, moveRecord);
            } else {
                // The item keeps its name, and so does its row.
                grid.setCellText(r, FileGrid::NewFileName, QStringLiteral("Rename File (Error)"));
                grid.setCellColor(r, FileGrid::NewFileName, kColorRed);
                log.failed(oldPath, newPath, renamed.error());
                ++outcome.FailedCount;
                failed[i] = true;
            }
        }
    } catch (const std::exception &error) {
        renameRecords = survivors(records, failed);
        outcome.message = UserMessage{failureMessage(QStringLiteral("Unable to rename files."),
                                                     QString::fromLocal8Bit(error.what())),
                                      MessageIcon::Critical};
        return outcome;
    }
    renameRecords = survivors(records, failed);

    outcome.summary = renameSummary(outcome.RenamedCount, outcome.FailedCount);
    outcome.statusTexts << outcome.summary;
    log.complete(clock.now(), outcome.summary);
    outcome.logText = log.text();
    outcome.showLog = settings.ShowRenameLog == 1;
    return outcome;
}

} // namespace corvane
