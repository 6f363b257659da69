#include "execution/ExecutionOutcome.h"

namespace corvane {

CommandOutcome commandOutcomeOf(const ExecutionOutcome &outcome)
{
    CommandOutcome shown;
    shown.ran = outcome.ran;
    shown.statusTexts = outcome.statusTexts;
    shown.message = outcome.message;
    shown.logText = outcome.logText;
    shown.failedCount = outcome.FailedCount;
    return shown;
}

namespace {

QLatin1StringView countedWord(CountedItems items)
{
    return items == CountedItems::Folders ? QLatin1StringView("folder(s)")
                                          : QLatin1StringView("file(s)");
}

} // namespace

QString countSummary(qint32 doneCount, qint32 failedCount, QLatin1StringView done,
                     QLatin1StringView doing, CountedItems items)
{
    const QLatin1StringView word = countedWord(items);
    QString summary;
    if (doneCount > 0)
        summary = QString::number(doneCount) + QLatin1Char(' ') + word + QLatin1Char(' ') + done +
                  QStringLiteral(" successfully.");
    if (failedCount > 0)
        summary += QStringLiteral(" Unable to ") + doing + QLatin1Char(' ') +
                   QString::number(failedCount) + QLatin1Char(' ') + word;
    return summary;
}

QString renameSummary(qint32 renamedCount, qint32 failedCount, CountedItems items)
{
    return countSummary(renamedCount, failedCount, QLatin1StringView("renamed"),
                        QLatin1StringView("rename"), items);
}

QString undoSummary(qint32 restoredCount, qint32 failedCount, const QString &laterBatch,
                    CountedItems items)
{
    if (restoredCount == 0 && failedCount > 0) {
        QString text = failedCount == 1
                           ? QStringLiteral("Nothing was undone: 1 item is not where the batch "
                                            "left it.")
                           : QStringLiteral("Nothing was undone: %1 items are not where the batch "
                                            "left them.")
                                 .arg(failedCount);
        if (!laterBatch.isEmpty())
            text += QStringLiteral(" Undo the later batch %1 first.").arg(laterBatch);
        return text;
    }
    if (restoredCount == 0)
        return {}; // nothing was tried
    const QLatin1StringView word = countedWord(items);
    QString text = QStringLiteral("%1 %2 restored.").arg(restoredCount).arg(word);
    if (failedCount > 0)
        text += QStringLiteral(" Unable to restore %1 %2").arg(failedCount).arg(word);
    return text;
}

} // namespace corvane
