#include "common/JsonObject.h"

#include <QTextStream>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace corvane {

namespace {

// The decimal digits of value, most significant first, into the end of buffer; returns where
// they start.
char *decimalDigits(quint64 value, char *end)
{
    do {
        *--end = char('0' + value % 10);
        value /= 10;
    } while (value > 0);
    return end;
}

// How a character that needsEscape is written inside a JSON string ("\n", "\u0001"): one rule
// for the text and the UTF-8 forms.
QLatin1StringView escapeOf(char16_t unit, char (&buffer)[6])
{
    switch (unit) {
    case u'"':
        return QLatin1StringView("\\\"");
    case u'\\':
        return QLatin1StringView("\\\\");
    case u'\n':
        return QLatin1StringView("\\n");
    case u'\r':
        return QLatin1StringView("\\r");
    case u'\t':
        return QLatin1StringView("\\t");
    default:
        break;
    }
    static const char digits[] = "0123456789abcdef";
    buffer[0] = '\\';
    buffer[1] = 'u';
    buffer[2] = digits[(unit >> 12) & 0xF];
    buffer[3] = digits[(unit >> 8) & 0xF];
    buffer[4] = digits[(unit >> 4) & 0xF];
    buffer[5] = digits[unit & 0xF];
    return QLatin1StringView(buffer, 6);
}

bool needsEscape(char16_t unit)
{
    return unit < 0x20 || unit == u'"' || unit == u'\\' || QChar::isSurrogate(unit);
}

void appendDigits(QString &out, quint64 value, int width)
{
    char buffer[24];
    char *const end = buffer + sizeof buffer;
    const char *start = decimalDigits(value, end);
    for (qsizetype i = end - start; i < width; ++i)
        out += QLatin1Char('0');
    out += QLatin1StringView(start, end - start);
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
        if (!needsEscape(unit))
            continue;
        if (QChar::isHighSurrogate(unit) && i + 1 < size && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        out.append(text + plainFrom, i - plainFrom);
        plainFrom = i + 1;
        // Other control characters, and a lone surrogate, which has no UTF-8 form, as \\uXXXX.
        char buffer[6];
        out += escapeOf(unit, buffer);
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

void JsonLine::flush()
{
    m_out.append(m_buffer, m_next - m_buffer);
    m_next = m_buffer;
}

void JsonLine::put(const char *text, qsizetype size)
{
    if (m_next + size > m_last) {
        flush();
        if (size > m_last - m_buffer) {
            m_out.append(text, size);
            return;
        }
    }
    std::memcpy(m_next, text, size_t(size));
    m_next += size;
}

// What JsonObject::appendEscaped writes, in UTF-8.
void JsonLine::putEscaped(QStringView value)
{
    const qsizetype size = value.size();
    for (qsizetype i = 0; i < size; ++i) {
        // Each branch puts at most six bytes, within the room kLongestPiece keeps.
        if (m_next > m_last)
            flush();
        const char16_t unit = value[i].unicode();
        if (unit < 0x80 && !needsEscape(unit)) {
            *m_next++ = char(unit);
        } else if (QChar::isHighSurrogate(unit) && i + 1 < size &&
                   QChar::isLowSurrogate(value[i + 1].unicode())) {
            const char32_t c = QChar::surrogateToUcs4(unit, value[i + 1].unicode());
            *m_next++ = char(0xF0 | (c >> 18));
            *m_next++ = char(0x80 | ((c >> 12) & 0x3F));
            *m_next++ = char(0x80 | ((c >> 6) & 0x3F));
            *m_next++ = char(0x80 | (c & 0x3F));
            ++i;
        } else if (needsEscape(unit)) {
            char escape[6];
            const QLatin1StringView text = escapeOf(unit, escape);
            std::memcpy(m_next, text.data(), size_t(text.size()));
            m_next += text.size();
        } else if (unit < 0x800) {
            *m_next++ = char(0xC0 | (unit >> 6));
            *m_next++ = char(0x80 | (unit & 0x3F));
        } else {
            *m_next++ = char(0xE0 | (unit >> 12));
            *m_next++ = char(0x80 | ((unit >> 6) & 0x3F));
            *m_next++ = char(0x80 | (unit & 0x3F));
        }
    }
}

void JsonLine::addKey(const char *key)
{
    if (!m_empty)
        put(", ", 2);
    m_empty = false;
    put('"');
    put(key, qsizetype(std::strlen(key)));
    put("\": ", 3);
}

JsonLine &JsonLine::add(const char *key, QStringView value)
{
    addKey(key);
    put('"');
    putEscaped(value);
    put('"');
    return *this;
}

JsonLine &JsonLine::addAscii(const char *key, QByteArrayView ascii)
{
    addKey(key);
    put('"');
    put(ascii.data(), ascii.size());
    put('"');
    return *this;
}

JsonLine &JsonLine::add(const char *key, qint64 value)
{
    addKey(key);
    char buffer[24];
    char *end = buffer + sizeof buffer;
    char *start = decimalDigits(value < 0 ? 0 - quint64(value) : quint64(value), end);
    if (value < 0)
        *--start = '-';
    put(start, end - start);
    return *this;
}

void JsonLine::end()
{
    put("}\n", 2);
    flush();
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
