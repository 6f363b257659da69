#include "JsonObject.h"

namespace corvane::cli {

namespace {

void appendUnicodeEscape(QString &out, char16_t unit)
{
    static const char digits[] = "0123456789abcdef";
    const QChar escape[] = {QLatin1Char('\\'),
                            QLatin1Char('u'),
                            QLatin1Char(digits[(unit >> 12) & 0xF]),
                            QLatin1Char(digits[(unit >> 8) & 0xF]),
                            QLatin1Char(digits[(unit >> 4) & 0xF]),
                            QLatin1Char(digits[unit & 0xF])};
    out.append(escape, 6);
}

// Appends the value as a JSON string. Runs of characters that need no escape are copied in one
// go: ID3v1 fields are mostly NUL padding, and tag listings run to thousands of files.
void appendQuoted(QString &out, const QString &value)
{
    out += QLatin1Char('"');
    const QChar *text = value.constData();
    const qsizetype size = value.size();
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = text[i].unicode();
        if (unit >= 0x20 && unit != u'"' && unit != u'\\' && !QChar::isSurrogate(unit))
            continue;
        if (QChar::isHighSurrogate(unit) && i + 1 < size && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        out.append(text + plainFrom, i - plainFrom);
        plainFrom = i + 1;
        switch (unit) {
        case u'"':
            out += QLatin1String("\\\"");
            break;
        case u'\\':
            out += QLatin1String("\\\\");
            break;
        case u'\n':
            out += QLatin1String("\\n");
            break;
        case u'\r':
            out += QLatin1String("\\r");
            break;
        case u'\t':
            out += QLatin1String("\\t");
            break;
        default:
            // Other control characters, and a lone surrogate, which has no UTF-8 form.
            appendUnicodeEscape(out, unit);
        }
    }
    out.append(text + plainFrom, size - plainFrom);
    out += QLatin1Char('"');
}

} // namespace

QString JsonObject::quoted(const QString &value)
{
    QString result;
    result.reserve(value.size() + 2);
    appendQuoted(result, value);
    return result;
}

void JsonObject::addKey(const QString &key)
{
    if (!m_empty)
        m_text += QLatin1String(", ");
    m_empty = false;
    appendQuoted(m_text, key);
    m_text += QLatin1String(": ");
}

JsonObject &JsonObject::add(const QString &key, const QString &value)
{
    addKey(key);
    appendQuoted(m_text, value);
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
