#include "execution/ExecutionOutcome.h"

namespace corvane {

namespace {

// The words countSummary's sentences are made with, marked for the translations.
[[maybe_unused]] const char *const kCountWords[] = {
    QT_TRANSLATE_NOOP("corvane", "renamed"),  QT_TRANSLATE_NOOP("corvane", "rename"),
    QT_TRANSLATE_NOOP("corvane", "restored"), QT_TRANSLATE_NOOP("corvane", "restore"),
    QT_TRANSLATE_NOOP("corvane", "written"),  QT_TRANSLATE_NOOP("corvane", "write")};

} // namespace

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

QString countSummary(qint32 doneCount, qint32 failedCount, QLatin1StringView done,
                     QLatin1StringView doing, TextLanguage language)
{
    const auto word = [language](QLatin1StringView english) {
        return language == TextLanguage::English ? QString(english) : shownText(QString(english));
    };
    QString summary;
    if (doneCount > 0)
        summary = textIn(language, QT_TRANSLATE_NOOP("corvane", "%1 file(s) %2 successfully."))
                      .arg(doneCount)
                      .arg(word(done));
    if (failedCount > 0)
        summary += textIn(language, QT_TRANSLATE_NOOP("corvane", " Unable to %2 %1 file(s)"))
                       .arg(failedCount)
                       .arg(word(doing));
    return summary;
}

QString renameSummary(qint32 renamedCount, qint32 failedCount, TextLanguage language)
{
    return countSummary(renamedCount, failedCount, QLatin1StringView("renamed"),
                        QLatin1StringView("rename"), language);
}

QString undoSummary(qint32 restoredCount, qint32 failedCount, const QString &laterBatch,
                    TextLanguage language)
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
    QString text =
        textIn(language, QT_TRANSLATE_NOOP("corvane", "%1 file(s) restored.")).arg(restoredCount);
    if (failedCount > 0)
        text += textIn(language, QT_TRANSLATE_NOOP("corvane", " Unable to restore %1 file(s)"))
                    .arg(failedCount);
    return text;
}

} // namespace corvane
