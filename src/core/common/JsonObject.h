#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

class QTextStream;

namespace corvane {

// A JSON object written key by key, in the order the keys are added (the readers of our output
// see the fields in the documented order). Strings are escaped so that every character, NUL and
// lone surrogates included, comes through: a name byte that is not UTF-8 is held as a lone
// surrogate U+DC80 + byte and comes out as "\udcXX", which a reader can turn back into the byte.
class JsonObject
{
public:
    JsonObject() { m_text.reserve(512); }

    JsonObject &add(QStringView key, QStringView value);
    JsonObject &add(QStringView key, const QString &value) { return add(key, QStringView(value)); }
    JsonObject &add(QStringView key, const char16_t *value) { return add(key, QStringView(value)); }
    JsonObject &add(QStringView key, qint64 value);
    JsonObject &add(QStringView key, int value) { return add(key, qint64(value)); }
    JsonObject &add(QStringView key, bool value);
    JsonObject &addNull(QStringView key);
    // A time as isoTimeText writes it.
    JsonObject &addTime(QStringView key, qint64 secondsSinceEpoch, int offsetFromUtc);
    // The path of an item from its folder and name, joined as itemPath joins them, without
    // building the path first.
    JsonObject &addPath(QStringView key, QStringView folder, QStringView name);
    // A value that is already JSON (a nested object or an array).
    JsonObject &addRaw(QStringView key, QStringView json);
    QString text() const { return m_text + QLatin1Char('}'); }

    static QString quoted(QStringView value);
    static void appendQuoted(QString &out, QStringView value);
    // The value's characters as they stand inside a JSON string, without the quotes.
    static void appendEscaped(QString &out, QStringView value);

private:
    friend void writeJsonLine(QTextStream &out, const JsonObject &object);
    void addKey(QStringView key);

    QString m_text = QStringLiteral("{");
    bool m_empty = true;
};

// A JSON array built element by element.
class JsonArray
{
public:
    JsonArray &append(QStringView value);
    JsonArray &append(const QString &value) { return append(QStringView(value)); }
    JsonArray &append(const JsonObject &object) { return appendRaw(object.text()); }
    JsonArray &appendRaw(QStringView json);
    bool isEmpty() const { return m_empty; }
    QString text() const { return m_text + QLatin1Char(']'); }

private:
    void separate();

    QString m_text = QStringLiteral("[");
    bool m_empty = true;
};

// The same object as JsonObject writes, as a line of UTF-8 appended straight to a buffer that
// holds many lines (a batch's plan has one per item), with nothing of its own to allocate:
//
//     JsonLine(bytes).add("item", 1).add("old", name).end();
//
// Keys are the program's own plain words and are written as they stand.
class JsonLine
{
public:
    explicit JsonLine(QByteArray &out) : m_out(out) { put('{'); }
    ~JsonLine() { flush(); }
    JsonLine(const JsonLine &) = delete;
    JsonLine &operator=(const JsonLine &) = delete;

    JsonLine &add(const char *key, QStringView value);
    JsonLine &add(const char *key, qint64 value);
    // A string of plain ASCII that needs no escaping (base64, hexadecimal digits).
    JsonLine &addAscii(const char *key, QByteArrayView ascii);
    // The closing brace and the line end.
    void end();

private:
    // The longest piece put at once: one character in its longest form, or a number.
    static constexpr int kLongestPiece = 24;

    void addKey(const char *key);
    void putEscaped(QStringView value);
    void put(char c)
    {
        *m_next++ = c;
        if (m_next > m_last)
            flush();
    }
    void put(const char *text, qsizetype size);
    void flush();

    QByteArray &m_out;
    bool m_empty = true;
    // The bytes are gathered here and appended a few hundred at a time.
    char m_buffer[512];
    char *m_next = m_buffer;
    char *const m_last = m_buffer + sizeof m_buffer - kLongestPiece;
};

// Machine output is one object per line, so a reader can take it line by line as it comes.
void writeJsonLine(QTextStream &out, const JsonObject &object);

// A moment as ISO 8601 with its offset from UTC, "2026-12-24T15:06:09+01:00" (never "Z", so
// every time carries the same shape). The offset is in seconds east of UTC; whole minutes are
// written, as ISO 8601 has no seconds in an offset.
QString isoTimeText(qint64 secondsSinceEpoch, int offsetFromUtc);
void appendIsoTime(QString &out, qint64 secondsSinceEpoch, int offsetFromUtc);

} // namespace corvane
