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

IntegerConversion convertInteger(const QString &text, qint64 min, qint64 max)
{
    IntegerConversion result;
    if (!isPlainDecimal(text)) {
        result.error = QStringLiteral("Type mismatch");
        return result;
    }
    bool ok = false;
    result.value = text.toLongLong(&ok);
    if (!ok || result.value < min || result.value > max) {
        result.value = 0;
        result.error = QStringLiteral("Overflow");
    }
    return result;
}

QStringList splitVisibility(const QString &visibility)
{
    if (visibility.isEmpty())
        return {};
    return visibility.split(QLatin1Char(','));
}

} // namespace corvane
