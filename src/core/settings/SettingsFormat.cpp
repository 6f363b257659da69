#include "settings/SettingsFormat.h"

#include "settings/IniFile.h"

namespace corvane {

namespace {

QString cutToCharacters(const QString &text, int limit)
{
    if (text.size() <= limit)
        return text;
    QString cut = text.left(limit);
    // Never keep half of a character that needs two UTF-16 units.
    if (cut.back().isHighSurrogate())
        cut.chop(1);
    return cut;
}

bool isPlainDecimal(const QString &text)
{
    qsizetype i = 0;
    if (text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-')))
        i = 1;
    if (i == text.size())
        return false;
    for (; i < text.size(); ++i) {
        if (text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

std::optional<QString> readSettingText(const IniFile &ini, const SettingsKey &key)
{
    const auto value = ini.value(key.section, key.key);
    if (!value)
        return std::nullopt;
    return cutToCharacters(*value, key.readLimit).trimmed();
}

Result<qint64> convertInteger(const QString &text, qint64 min, qint64 max)
{
    if (!isPlainDecimal(text))
        return Result<qint64>::failure(QStringLiteral("Type mismatch"));
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || value < min || value > max)
        return Result<qint64>::failure(QStringLiteral("Overflow"));
    return Result<qint64>::success(value);
}

QStringList splitVisibility(const QString &visibility)
{
    if (visibility.isEmpty())
        return {};
    return visibility.split(QLatin1Char(','));
}

} // namespace corvane
