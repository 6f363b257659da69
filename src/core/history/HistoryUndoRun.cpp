#include "history/HistoryUndoRun.h"

#include "execution/ExecutionOutcome.h"

namespace corvane {

HistoryUndoRun::HistoryUndoRun(const QString &id, const QString &historyFolder)
    : m_undo(id, historyFolder)
{
}

QString HistoryUndoRun::summary() const
{
    qint32 ok = 0;
    qint32 failed = 0;
    for (const RenameJournal::UndoLine &line : m_undo.result().lines)
        ++(line.ok ? ok : failed);
    return renameSummary(ok, failed);
}

QString HistoryUndoRun::messageText() const
{
    if (!m_undo.done())
        return QStringLiteral("Undoing Rename Files...");
    return result().status.ok() ? summary() : result().status.error();
}

} // namespace corvane
