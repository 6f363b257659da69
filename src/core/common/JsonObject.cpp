#include "common/JsonObject.h"

#include <QTextStream>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace corvane {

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

void appendDigits(QString &out, quint64 value, int width)
{
    char buffer[24];
    int length = 0;
    do {
        buffer[length++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int i = length; i < width; ++i)
        out += QLatin1Char('0');
    while (length > 0)
        out += QLatin1Char(buffer[--length]);
}

} // namespace

// Runs of characters that need no escape are copied in one go: ID3v1 fields are mostly NUL
// padding, and listings run to hundreds of thousands of names.
void JsonObject::appendQuoted(QString &out, QStringView value)
{
    out += QLatin1Char('"');
    appendEscaped(out, value);
    out += QLatin1Char('"');
}

void JsonObject::appendEscaped(QString &out, QStringView value)
{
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
}

QString JsonObject::quoted(QStringView value)
{
    QString result;
    result.reserve(value.size() + 2);
    appendQuoted(result, value);
    return result;
}

void JsonObject::addKey(QStringView key)
{
    m_text += m_empty ? QLatin1String("\"") : QLatin1String(", \"");
    m_empty = false;
    // Keys are the program's own plain words; only a key that needs it pays for the escaping.
    const bool plain = std::all_of(key.begin(), key.end(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x7F && c != u'"' && c != u'\\';
    });
    if (plain)
        m_text += key;
    else
        appendEscaped(m_text, key);
    m_text += QLatin1String("\": ");
}

JsonObject &JsonObject::add(QStringView key, QStringView value)
{
    addKey(key);
    appendQuoted(m_text, value);
    return *this;
}

JsonObject &JsonObject::addPath(QStringView key, QStringView folder, QStringView name)
{
    addKey(key);
    m_text += QLatin1Char('"');
    appendEscaped(m_text, folder);
    if (!folder.endsWith(QLatin1Char('/')))
        m_text += QLatin1Char('/');
    appendEscaped(m_text, name);
    m_text += QLatin1Char('"');
    return *this;
}

JsonObject &JsonObject::add(QStringView key, qint64 value)
{
    addKey(key);
    if (value < 0)
        m_text += QLatin1Char('-');
    // In unsigned arithmetic, so the most negative number has its magnitude too.
    appendDigits(m_text, value < 0 ? 0 - quint64(value) : quint64(value), 1);
    return *this;
}

JsonObject &JsonObject::addTime(QStringView key, qint64 secondsSinceEpoch, int offsetFromUtc)
{
    addKey(key);
    m_text += QLatin1Char('"');
    appendIsoTime(m_text, secondsSinceEpoch, offsetFromUtc);
    m_text += QLatin1Char('"');
    return *this;
}

JsonObject &JsonObject::add(QStringView key, bool value)
{
    addKey(key);
    m_text += value ? QLatin1String("true") : QLatin1String("false");
    return *this;
}

JsonObject &JsonObject::addNull(QStringView key)
{
    addKey(key);
    m_text += QLatin1String("null");
    return *this;
}

JsonObject &JsonObject::addRaw(QStringView key, QStringView json)
{
    addKey(key);
    m_text += json;
    return *this;
}

void JsonArray::separate()
{
    if (!m_empty)
        m_text += QLatin1String(", ");
    m_empty = false;
}

JsonArray &JsonArray::append(QStringView value)
{
    separate();
    JsonObject::appendQuoted(m_text, value);
    return *this;
}

JsonArray &JsonArray::appendRaw(QStringView json)
{
    separate();
    m_text += json;
    return *this;
}

void writeJsonLine(QTextStream &out, const JsonObject &object)
{
    // Written as it stands, without the copy that text() makes: listings run to many lines.
    out << object.m_text << QLatin1String("}\n");
}

QString isoTimeText(qint64 secondsSinceEpoch, int offsetFromUtc)
{
    QString text;
    text.reserve(25);
    appendIsoTime(text, secondsSinceEpoch, offsetFromUtc);
    return text;
}

void appendIsoTime(QString &text, qint64 secondsSinceEpoch, int offsetFromUtc)
{
    using namespace std::chrono;
    const qint64 local = secondsSinceEpoch + offsetFromUtc;
    qint64 days = local / 86400;
    qint64 seconds = local % 86400;
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    const year_month_day date{sys_days{std::chrono::days{days}}};
    const int year = int(date.year());
    if (year < 0)
        text += QLatin1Char('-');
    appendDigits(text, quint64(std::abs(year)), 4);
    text += QLatin1Char('-');
    appendDigits(text, unsigned(date.month()), 2);
    text += QLatin1Char('-');
    appendDigits(text, unsigned(date.day()), 2);
    text += QLatin1Char('T');
    appendDigits(text, quint64(seconds / 3600), 2);
    text += QLatin1Char(':');
    appendDigits(text, quint64(seconds / 60 % 60), 2);
    text += QLatin1Char(':');
    appendDigits(text, quint64(seconds % 60), 2);
    const int offsetMinutes = std::abs(offsetFromUtc) / 60;
    text += QLatin1Char(offsetFromUtc < 0 ? '-' : '+');
    appendDigits(text, quint64(offsetMinutes / 60), 2);
    text += QLatin1Char(':');
    appendDigits(text, quint64(offsetMinutes % 60), 2);
}

} // namespace corvane
