#include "execution/ApplyRun.h"

#include "discovery/FileGrid.h"
#include "engine/CFiles.h"
#include "engine/RenameSession.h"
#include "files/ItemPath.h"
#include "files/RenameFile.h"
#include "settings/ProgramSettings.h"

namespace corvane {

ApplyRun::ApplyRun(RenameSession &session, FileGrid &grid, const MethodParameters &parameters,
                   const ProgramSettings &settings, const Clock &clock)
    : ApplyRun(session.RenameRecords(), grid, parameters, settings, clock)
{
    m_session = &session;
    if (!session.cmdApplyEnabled()) {
        m_done = true;
        return;
    }
    if (!session.applyAllowed(grid)) {
        m_outcome.message = UserMessage{QStringLiteral("The list of files has changed since the "
                                                       "preview. Preview the new names again."),
                                        MessageIcon::Information};
        m_done = true;
    }
}

ApplyRun::ApplyRun(CFiles &renameRecords, FileGrid &grid, const MethodParameters &parameters,
                   const ProgramSettings &settings, const Clock &clock)
    : m_renameRecords(renameRecords), m_grid(grid), m_parameters(parameters), m_settings(settings),
      m_clock(clock)
{
}

ApplyRun::~ApplyRun() = default;

QString ApplyRun::messageText() const
{
    return m_outcome.statusTexts.isEmpty() ? QString() : m_outcome.statusTexts.last();
}

void ApplyRun::run(QDeadlineTimer deadline)
{
    if (m_done)
        return;
    if (!m_started)
        start();
    while (m_next < m_records.size()) {
        const Status renamed = renameRecord(m_next);
        if (!renamed) {
            stop(renamed.error());
            return;
        }
        ++m_next;
        if (m_next < m_records.size() && deadline.hasExpired())
            return;
    }
    finish();
}

void ApplyRun::finishEarly()
{
    if (m_done)
        return;
    if (!m_started)
        start();
    m_records.resize(m_next);
    m_failed.resize(m_next);
    finish();
}

void ApplyRun::start()
{
    m_started = true;
    m_outcome.ran = true;
    if (m_grid.hasDataRows())
        m_grid.setColumnColor(FileGrid::NewFileName, m_settings.ForeColor);
    m_outcome.statusTexts << QString();
    m_log.emplace(m_parameters, m_clock.now());
    m_outcome.statusTexts << QStringLiteral("Renaming Files...");

    m_records.assign(m_renameRecords.begin(), m_renameRecords.end());
    m_failed.assign(m_records.size(), false);
    for (int r = 1; r <= m_grid.rows(); ++r)
        m_rowFolders.add(m_grid.row(r).location, r);
    for (size_t i = 0; i < m_records.size(); ++i)
        m_recordFolders.add(m_records[i].Location, static_cast<int>(i));
}

// Fails only on a fault in the records, which stops the run; a rename that the file system
// refuses marks its row and the run goes on.
Status ApplyRun::renameRecord(size_t i)
{
    const CFile &record = m_records[i];
    const int r = record.RowLocation;
    // Without its row nothing could show the rename's outcome, so it is not tried.
    if (r < 1 || r > m_grid.rows())
        return Status::failure(
            QStringLiteral("The list has no row %1 for \"%2\".").arg(r).arg(record.OriginalFile));
    const QString oldPath = itemPath(record.Location, record.OriginalFile);
    const QString newPath = itemPath(record.Location, record.NewFile);
    const Status renamed = RenameFile(oldPath, newPath);
    m_outcome.results.push_back(
        {record.RowLocation, record.Location, record.OriginalFile, record.NewFile, renamed});
    if (renamed) {
        m_log->renamed(oldPath, newPath);
        ++m_outcome.RenamedCount;
        m_outcome.renames.push_back({record.Location, record.OriginalFile, record.NewFile});
        m_grid.setCellText(r, FileGrid::FileName, record.NewFile);
        m_grid.setCellText(r, FileGrid::NewFileName, QStringLiteral("Rename File (OK)"));
        m_rowFolders.relocate(oldPath, newPath,
                              [this](int row, const QString &, const QString &folder) {
                                  m_grid.setCellText(row, FileGrid::Location, folder);
                              });
        m_recordFolders.relocate(oldPath, newPath,
                                 [this](int item, const QString &, const QString &folder) {
                                     m_records[static_cast<size_t>(item)].Location = folder;
                                 });
    } else {
        // The item keeps its name, and so does its row.
        m_grid.setCellText(r, FileGrid::NewFileName, QStringLiteral("Rename File (Error)"));
        m_grid.setCellColor(r, FileGrid::NewFileName, kColorRed);
        m_grid.setResultReason(r, renamed.error());
        m_log->failed(oldPath, newPath, renamed.error());
        ++m_outcome.FailedCount;
        m_failed[i] = true;
    }
    return Status::success();
}

void ApplyRun::stop(const QString &description)
{
    keepSurvivors();
    m_outcome.message =
        UserMessage{failureMessage(QStringLiteral("Unable to rename files."), description),
                    MessageIcon::Critical};
    m_done = true;
}

void ApplyRun::finish()
{
    keepSurvivors();
    m_outcome.summary = renameSummary(m_outcome.RenamedCount, m_outcome.FailedCount);
    m_outcome.statusTexts << m_outcome.summary;
    m_log->complete(m_clock.now(), m_outcome.summary);
    m_outcome.logText = m_log->text();
    m_outcome.showLog = m_settings.ShowRenameLog == 1;
    m_done = true;
    if (m_session)
        m_session->markApplied();
}

// The records that did not fail, in their order: what Undo will rename back.
void ApplyRun::keepSurvivors()
{
    CFiles survivors;
    for (size_t i = 0; i < m_records.size(); ++i) {
        if (!m_failed[i])
            survivors.Add(m_records[i]);
    }
    m_renameRecords = std::move(survivors);
}

} // namespace corvane
