#include "engine/MissingData.h"

#include "common/NameBytes.h"
#include "common/Translations.h"

#include <map>

namespace corvane {

namespace {

QString capitalised(const QString &text)
{
    return text.isEmpty() ? text : text.front().toUpper() + text.mid(1);
}

QString files(int count, TextLanguage language)
{
    return count == 1 ? textIn(language, QT_TRANSLATE_NOOP("corvane", "1 file"))
                      : textIn(language, QT_TRANSLATE_NOOP("corvane", "%1 files")).arg(count);
}

// A reason is kept in English with its record; the screen shows it in the user's language.
QString reasonIn(TextLanguage language, const QString &reason)
{
    return language == TextLanguage::English ? reason : shownText(reason);
}

} // namespace

QString missingUseModified()
{
    return QString::fromLatin1(QT_TRANSLATE_NOOP("corvane", "Use the modification time"));
}

QString missingKeep()
{
    return QString::fromLatin1(QT_TRANSLATE_NOOP("corvane", "Leave unchanged"));
}

QString missingStopPreview()
{
    return QString::fromLatin1(QT_TRANSLATE_NOOP("corvane", "Stop the preview"));
}

QString missingStop()
{
    return QString::fromLatin1(QT_TRANSLATE_NOOP("corvane", "Stop"));
}

QStringList dateMissingChoices()
{
    return {missingUseModified(), missingKeep(), missingStopPreview()};
}

QStringList id3MissingChoices()
{
    return {missingKeep(), missingStop()};
}

QString missingChoiceWord(const QString &choice)
{
    if (choice == missingUseModified())
        return QStringLiteral("use-modified");
    if (choice == missingKeep())
        return QStringLiteral("keep");
    return QStringLiteral("stop");
}

bool stopsPreview(const QString &choice)
{
    return choice == missingStopPreview() || choice == missingStop();
}

QString noCaptureTime()
{
    return QString::fromLatin1(QT_TRANSLATE_NOOP("corvane", "no capture time"));
}

QString noTagValues()
{
    return QString::fromLatin1(QT_TRANSLATE_NOOP("corvane", "no tag values"));
}

QString onlySeparators()
{
    return QString::fromLatin1(QT_TRANSLATE_NOOP("corvane", "only separators"));
}

QString leftUnchangedProblem(const QString &reason, TextLanguage language)
{
    return textIn(language, QT_TRANSLATE_NOOP("corvane", "%1: the name is left unchanged."))
        .arg(capitalised(reasonIn(language, reason)));
}

QString modificationTimeUsedWarning(const QString &reason)
{
    return capitalised(reason) + QStringLiteral(": the name is made from the modification time.");
}

QString stepLeftNameWarning(const QString &reason)
{
    return capitalised(reason) + QStringLiteral(": one step left the name as it was.");
}

QString missingStopDescription(const QString &name, const QString &reason)
{
    return displayName(name) + QStringLiteral(": ") + reason + QLatin1Char('.');
}

QString leftUnchangedText(int count, const QString &reason, TextLanguage language)
{
    return textIn(language, QT_TRANSLATE_NOOP("corvane", "%1 left unchanged: %2"))
        .arg(files(count, language), reasonIn(language, reason));
}

QString modificationTimeUsedText(int count, const QString &reason, TextLanguage language)
{
    return textIn(language, QT_TRANSLATE_NOOP("corvane", "%1 named from other data: %2"))
        .arg(files(count, language), reasonIn(language, reason));
}

QString missingSummary(std::span<const CFile> records, TextLanguage language)
{
    // By reason, in the order the reasons first occur.
    std::vector<QString> reasons;
    std::map<QString, std::pair<int, int>> counts; // left unchanged, named otherwise
    for (const CFile &record : records) {
        if (record.Missing.isEmpty())
            continue;
        auto [at, added] = counts.try_emplace(record.Missing, 0, 0);
        if (added)
            reasons.push_back(record.Missing);
        ++(record.leftUnchanged() ? at->second.first : at->second.second);
    }
    QString text;
    for (const QString &reason : reasons) {
        const auto [unchanged, otherwise] = counts[reason];
        if (unchanged > 0)
            text += QLatin1Char(' ') + leftUnchangedText(unchanged, reason, language) +
                    QLatin1Char('.');
        if (otherwise > 0)
            text += QLatin1Char(' ') + modificationTimeUsedText(otherwise, reason, language) +
                    QLatin1Char('.');
    }
    return text;
}

} // namespace corvane
