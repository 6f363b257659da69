#include "JsonObject.h"

namespace corvane::cli {

namespace {

QString unicodeEscape(char16_t unit)
{
    return QStringLiteral("\\u%1").arg(static_cast<uint>(unit), 4, 16, QLatin1Char('0'));
}

} // namespace

QString JsonObject::quoted(const QString &value)
{
    QString result;
    result.reserve(value.size() + 2);
    result += QLatin1Char('"');
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t unit = value.at(i).unicode();
        switch (unit) {
        case u'"':
            result += QLatin1String("\\\"");
            continue;
        case u'\\':
            result += QLatin1String("\\\\");
            continue;
        case u'\n':
            result += QLatin1String("\\n");
            continue;
        case u'\r':
            result += QLatin1String("\\r");
            continue;
        case u'\t':
            result += QLatin1String("\\t");
            continue;
        default:
            break;
        }
        if (unit < 0x20) {
            result += unicodeEscape(unit);
        } else if (QChar::isHighSurrogate(unit) && i + 1 < value.size() &&
                   value.at(i + 1).isLowSurrogate()) {
            result += value.at(i);
            result += value.at(++i);
        } else if (QChar::isSurrogate(unit)) {
            result += unicodeEscape(unit); // a lone surrogate has no UTF-8 form
        } else {
            result += value.at(i);
        }
    }
    result += QLatin1Char('"');
    return result;
}

void JsonObject::addKey(const QString &key)
{
    if (!m_empty)
        m_text += QLatin1String(", ");
    m_empty = false;
    m_text += quoted(key) + QLatin1String(": ");
}

JsonObject &JsonObject::add(const QString &key, const QString &value)
{
    addKey(key);
    m_text += quoted(value);
    return *this;
}

JsonObject &JsonObject::add(const QString &key, qint64 value)
{
    addKey(key);
    m_text += QString::number(value);
    return *this;
}

JsonObject &JsonObject::add(const QString &key, bool value)
{
    addKey(key);
    m_text += value ? QLatin1String("true") : QLatin1String("false");
    return *this;
}

JsonObject &JsonObject::addRaw(const QString &key, const QString &json)
{
    addKey(key);
    m_text += json;
    return *this;
}

} // namespace corvane::cli
