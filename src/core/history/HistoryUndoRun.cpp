#include "history/HistoryUndoRun.h"

#include "execution/ExecutionOutcome.h"

namespace corvane {

HistoryUndoRun::HistoryUndoRun(const QString &id, const QString &historyFolder)
    : m_undo(id, historyFolder)
{
}

namespace {

// The tags a Set Tag batch wrote are put back, not files renamed: "2 file(s) restored
// successfully. Unable to restore 1 file(s)", in the shape of the rename summary.
QString tagUndoSummary(qint32 restoredCount, qint32 failedCount)
{
    QString summary;
    if (restoredCount > 0)
        summary =
            QString::number(restoredCount) + QStringLiteral(" file(s) restored successfully.");
    if (failedCount > 0)
        summary += QStringLiteral(" Unable to restore ") + QString::number(failedCount) +
                   QStringLiteral(" file(s)");
    return summary;
}

} // namespace

bool HistoryUndoRun::undoesTags() const
{
    return result().batch.header.kind == QLatin1String("tags");
}

QString HistoryUndoRun::summary() const
{
    qint32 ok = 0;
    qint32 failed = 0;
    for (const RenameJournal::UndoLine &line : m_undo.result().lines)
        ++(line.ok ? ok : failed);
    return undoesTags() ? tagUndoSummary(ok, failed) : renameSummary(ok, failed);
}

QString HistoryUndoRun::messageText() const
{
    if (!m_undo.done())
        return undoesTags() ? QStringLiteral("Undoing Set Tag information...")
                            : QStringLiteral("Undoing Rename Files...");
    return result().status.ok() ? summary() : result().status.error();
}

} // namespace corvane
