#include "engine/MissingData.h"

#include "common/NameBytes.h"

#include <map>

namespace corvane {

namespace {

QString capitalised(const QString &text)
{
    return text.isEmpty() ? text : text.front().toUpper() + text.mid(1);
}

QString files(int count)
{
    return count == 1 ? QStringLiteral("1 file") : QStringLiteral("%1 files").arg(count);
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
    return QStringLiteral("no capture time");
}

QString noTagValues()
{
    return QStringLiteral("no tag values");
}

QString onlySeparators()
{
    return QStringLiteral("only separators");
}

QString leftUnchangedProblem(const QString &reason)
{
    return capitalised(reason) + QStringLiteral(": the name is left unchanged.");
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

QString leftUnchangedText(int count, const QString &reason)
{
    return files(count) + QStringLiteral(" left unchanged: ") + reason;
}

QString modificationTimeUsedText(int count, const QString &reason)
{
    return files(count) + QStringLiteral(" named from other data: ") + reason;
}

QString missingSummary(std::span<const CFile> records)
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
            text += QLatin1Char(' ') + leftUnchangedText(unchanged, reason) + QLatin1Char('.');
        if (otherwise > 0)
            text +=
                QLatin1Char(' ') + modificationTimeUsedText(otherwise, reason) + QLatin1Char('.');
    }
    return text;
}

} // namespace corvane
