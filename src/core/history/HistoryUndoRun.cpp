#include "history/HistoryUndoRun.h"

#include "execution/ExecutionOutcome.h"

namespace corvane {

HistoryUndoRun::HistoryUndoRun(QString id, QString historyFolder)
    : m_id(std::move(id)), m_folder(std::move(historyFolder))
{
}

void HistoryUndoRun::run(QDeadlineTimer)
{
    if (m_done)
        return;
    m_result = History::undo(m_id, m_folder);
    m_done = true;
}

QString HistoryUndoRun::summary() const
{
    qint32 ok = 0;
    qint32 failed = 0;
    for (const RenameJournal::UndoLine &line : m_result.lines)
        ++(line.ok ? ok : failed);
    return renameSummary(ok, failed);
}

QString HistoryUndoRun::messageText() const
{
    if (!m_done)
        return QStringLiteral("Undoing Rename Files...");
    return m_result.status.ok() ? summary() : m_result.status.error();
}

} // namespace corvane
