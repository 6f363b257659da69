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

// The words the summaries' sentences are made with, marked for the translations.
[[maybe_unused]] const char *const kCountWords[] = {
    QT_TRANSLATE_NOOP("corvane", "renamed"),  QT_TRANSLATE_NOOP("corvane", "rename"),
    QT_TRANSLATE_NOOP("corvane", "restored"), QT_TRANSLATE_NOOP("corvane", "restore"),
    QT_TRANSLATE_NOOP("corvane", "written"),  QT_TRANSLATE_NOOP("corvane", "write")};

QString wordIn(TextLanguage language, QLatin1StringView english)
{
    return language == TextLanguage::English ? QString(english) : shownText(QString(english));
}

QString countedWord(CountedItems items, TextLanguage language)
{
    return textIn(language, items == CountedItems::Folders
                                ? QT_TRANSLATE_NOOP("corvane", "folder(s)")
                                : QT_TRANSLATE_NOOP("corvane", "file(s)"));
}

} // namespace

QString countSummary(qint32 doneCount, qint32 failedCount, QLatin1StringView done,
                     QLatin1StringView doing, CountedItems items, TextLanguage language)
{
    const QString word = countedWord(items, language);
    QString summary;
    if (doneCount > 0)
        summary = textIn(language, QT_TRANSLATE_NOOP("corvane", "%1 %2 %3 successfully."))
                      .arg(QString::number(doneCount), word, wordIn(language, done));
    if (failedCount > 0)
        summary += textIn(language, QT_TRANSLATE_NOOP("corvane", " Unable to %3 %1 %2"))
                       .arg(QString::number(failedCount), word, wordIn(language, doing));
    return summary;
}

QString renameSummary(qint32 renamedCount, qint32 failedCount, CountedItems items,
                      TextLanguage language)
{
    return countSummary(renamedCount, failedCount, QLatin1StringView("renamed"),
                        QLatin1StringView("rename"), items, language);
}

QString undoSummary(qint32 restoredCount, qint32 failedCount, const QString &laterBatch,
                    CountedItems items, TextLanguage language)
{
    if (restoredCount == 0 && failedCount > 0) {
        QString text =
            failedCount == 1
                ? textIn(language, QT_TRANSLATE_NOOP("corvane", "Nothing was undone: 1 item is "
                                                                "not where the batch left it."))
                : textIn(language, QT_TRANSLATE_NOOP("corvane", "Nothing was undone: %1 items "
                                                                "are not where the batch left "
                                                                "them."))
                      .arg(failedCount);
        if (!laterBatch.isEmpty())
            text +=
                textIn(language, QT_TRANSLATE_NOOP("corvane", " Undo the later batch %1 first."))
                    .arg(laterBatch);
        return text;
    }
    if (restoredCount == 0)
        return {}; // nothing was tried
    const QString word = countedWord(items, language);
    QString text = textIn(language, QT_TRANSLATE_NOOP("corvane", "%1 %2 restored."))
                       .arg(QString::number(restoredCount), word);
    if (failedCount > 0)
        text += textIn(language, QT_TRANSLATE_NOOP("corvane", " Unable to restore %1 %2"))
                    .arg(QString::number(failedCount), word);
    return text;
}

} // namespace corvane
