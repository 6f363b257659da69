#include "execution/UndoRun.h"

#include "common/Clock.h"
#include "common/Translations.h"
#include "discovery/FileGrid.h"
#include "engine/CFiles.h"
#include "engine/RenameSession.h"
#include "files/ItemPath.h"
#include "files/RenameFile.h"
#include "settings/ProgramSettings.h"

namespace corvane {

UndoRun::UndoRun(RenameSession &session, FileGrid &grid, const ProgramSettings &settings,
                 const Clock *clock)
    : UndoRun(session.RenameRecords(), grid, settings)
{
    m_session = &session;
    m_clock = clock;
    m_done = !session.cmdUndoEnabled();
}

UndoRun::UndoRun(CFiles &records, FileGrid &grid, const ProgramSettings &settings)
    : m_records(records), m_grid(grid), m_settings(settings)
{
}

UndoRun::~UndoRun() = default;

QString UndoRun::messageText() const
{
    if (m_lock && m_lock->waiting())
        return m_lock->waitingText();
    return m_outcome.statusTexts.isEmpty() ? QString() : m_outcome.statusTexts.last();
}

void UndoRun::run(QDeadlineTimer deadline)
{
    if (m_done)
        return;
    if (!m_started) {
        if (m_lock && !m_lock->take(deadline))
            return;
        start();
    }
    while (m_next >= 1) {
        undoRecord(m_next);
        --m_next;
        if (m_next >= 1 && deadline.hasExpired())
            return;
    }
    finish();
}

void UndoRun::start()
{
    m_started = true;
    m_outcome.ran = true;
    m_outcome.statusTexts << QString()
                          << shownText(QT_TRANSLATE_NOOP("corvane", "Undoing Rename Files..."));
    if (m_clock)
        m_log = RenameLog::forUndo(m_clock->now());

    m_count = m_records.Count();
    m_next = m_count;
    m_rowOfPath.reserve(m_grid.rows());
    for (int r = 1; r <= m_grid.rows(); ++r) {
        m_rowOfPath.insert(m_grid.rowPath(r), r);
        m_rowFolders.add(m_grid.row(r).location, r);
    }
    for (qint32 i = 1; i <= m_count; ++i)
        m_recordFolders.add(m_records.Item(i).Location, i);
}

void UndoRun::undoRecord(qint32 i)
{
    const CFile &record = m_records.Item(i);
    const QString currentPath = itemPath(record.Location, record.NewFile);
    const QString originalPath = itemPath(record.Location, record.OriginalFile);
    const int r = m_rowOfPath.value(currentPath);
    // The first half of a rename back through a temporary name is not a result of its own: the
    // second half (the record made first) counts for the row.
    const bool counts = record.step != CFile::Step::FromTemporary;
    if (counts)
        m_onlyFolders = m_onlyFolders && r > 0 && m_grid.isFolderRow(r);
    const Status renamed = RestoreName(currentPath, originalPath);
    if (renamed) {
        if (m_log)
            m_log->renamed(currentPath, originalPath);
        if (counts)
            ++m_outcome.RenamedCount;
        if (r > 0) {
            m_rowOfPath.remove(currentPath);
            m_rowOfPath.insert(originalPath, r);
            m_grid.setCellText(r, FileGrid::FileName, record.OriginalFile);
            if (counts) {
                // Only the rows undone change colour: a row whose rename failed keeps its red.
                m_grid.setCellText(r, FileGrid::NewFileName, QStringLiteral("Undo (OK)"));
                m_grid.setCellColor(r, FileGrid::NewFileName, m_settings.ForeColor);
            }
        }
        m_rowFolders.relocate(currentPath, originalPath,
                              [this](int row, const QString &oldFolder, const QString &folder) {
                                  const QString &name = m_grid.row(row).fileName;
                                  if (m_rowOfPath.value(itemPath(oldFolder, name)) == row)
                                      m_rowOfPath.remove(itemPath(oldFolder, name));
                                  m_rowOfPath.insert(itemPath(folder, name), row);
                                  m_grid.setCellText(row, FileGrid::Location, folder);
                              });
        m_recordFolders.relocate(currentPath, originalPath,
                                 [this](int item, const QString &, const QString &folder) {
                                     m_records.Item(item).Location = folder;
                                 });
    } else {
        if (m_log)
            m_log->failed(currentPath, originalPath, renamed.error());
        if (!counts)
            return;
        ++m_outcome.FailedCount;
        if (r > 0) {
            m_grid.setCellText(r, FileGrid::NewFileName, QStringLiteral("Undo (Error)"));
            m_grid.setCellColor(r, FileGrid::NewFileName, kColorRed);
            m_grid.setResultReason(r, renamed.error());
        }
    }
}

void UndoRun::finish()
{
    m_outcome.summary = undoSummary(m_outcome.RenamedCount, m_outcome.FailedCount);
    const CountedItems counted = m_onlyFolders && m_outcome.RenamedCount + m_outcome.FailedCount > 0
                                     ? CountedItems::Folders
                                     : CountedItems::Files;
    m_outcome.statusTexts << undoSummary(m_outcome.RenamedCount, m_outcome.FailedCount, {}, counted,
                                         TextLanguage::Shown);
    if (m_log) {
        m_log->complete(m_clock->now(), m_outcome.summary);
        m_outcome.logText = m_log->text();
    }
    m_lock.reset();
    m_done = true;
    if (m_session)
        m_session->markUndone();
}

} // namespace corvane
