#include "history/HistoryUndoRun.h"

#include "common/Translations.h"
#include "execution/ExecutionOutcome.h"

namespace corvane {

HistoryUndoRun::HistoryUndoRun(const QString &id, const QString &historyFolder)
    : m_undo(id, historyFolder)
{
}

HistoryUndoRun::HistoryUndoRun(const History::BatchUndo::Journal &journal,
                               const QString &historyFolder)
    : m_undo(journal, historyFolder)
{
}

bool HistoryUndoRun::undoesTags() const
{
    return result().batch.header.kind == QLatin1String("tags");
}

QString HistoryUndoRun::summary() const
{
    return History::undoSummaryOf(m_undo.result());
}

CommandOutcome HistoryUndoRun::commandOutcome() const
{
    CommandOutcome outcome;
    outcome.ran = result().status.ok();
    outcome.statusTexts = {messageText()};
    outcome.changedFolder = result().batch.header.folder;
    outcome.batchId = result().batch.id;
    outcome.recordError = result().recordError;
    for (const RenameJournal::UndoLine &line : result().lines)
        outcome.failedCount += line.ok ? 0 : 1;
    return outcome;
}

QString HistoryUndoRun::messageText() const
{
    if (const QString waiting = m_undo.waitingText(); !waiting.isEmpty())
        return waiting;
    if (!m_undo.done())
        return undoesTags()
                   ? shownText(QT_TRANSLATE_NOOP("corvane", "Undoing Set Tag information..."))
                   : shownText(QT_TRANSLATE_NOOP("corvane", "Undoing Rename Files..."));
    if (!result().status.ok())
        return result().status.error();
    // What came back did not reach the history: it would offer the same undo again.
    return result().recordError.isEmpty() ? summary()
                                          : summary() + QLatin1Char(' ') + result().recordError;
}

} // namespace corvane
