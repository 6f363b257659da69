#include "history/HistoryUndoRun.h"

#include "execution/ExecutionOutcome.h"

namespace corvane {

HistoryUndoRun::HistoryUndoRun(const QString &id, const QString &historyFolder)
    : m_undo(id, historyFolder)
{
}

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
    // The tags a Set Tag batch wrote are put back: no file is renamed.
    return undoesTags() ? countSummary(ok, failed, QLatin1StringView("restored"),
                                       QLatin1StringView("restore"))
                        : renameSummary(ok, failed);
}

QString HistoryUndoRun::messageText() const
{
    if (!m_undo.done())
        return undoesTags() ? QStringLiteral("Undoing Set Tag information...")
                            : QStringLiteral("Undoing Rename Files...");
    if (!result().status.ok())
        return result().status.error();
    // What came back did not reach the history: it would offer the same undo again.
    return result().recordError.isEmpty() ? summary()
                                          : summary() + QLatin1Char(' ') + result().recordError;
}

} // namespace corvane
