#include "tags/Id3v2Format.h"

#include "tags/CodePage1252.h"
#include "tags/GenreTable.h"

namespace corvane::id3v2 {

namespace {

bool hasEncodingByte(QByteArrayView id)
{
    return id.size() == 4 && (id[0] == 'T' || id == "COMM" || id == "USLT" || id == "WXXX");
}

bool hasLanguage(QByteArrayView id)
{
    return id == "COMM" || id == "USLT";
}

bool isUrlFrame(QByteArrayView id)
{
    return id.size() == 4 && id[0] == 'W' && id != "WXXX";
}

bool isTerminator(QByteArrayView bytes, qsizetype at, int unit)
{
    for (int k = 0; k < unit; ++k) {
        if (bytes[at + k] != 0)
            return false;
    }
    return true;
}

// The string behind the last terminator, for one-byte (unit 1) or two-byte (unit 2) text;
// a terminator at the very end closes the text and does not separate it.
QByteArrayView lastString(QByteArrayView bytes, int unit)
{
    qsizetype end = bytes.size() - bytes.size() % unit;
    if (end >= unit && isTerminator(bytes, end - unit, unit))
        end -= unit;
    for (qsizetype at = end - unit; at >= 0; at -= unit) {
        if (isTerminator(bytes, at, unit))
            return bytes.sliced(at + unit, end - at - unit);
    }
    return bytes.first(end);
}

qsizetype firstTerminator(QByteArrayView bytes, int unit)
{
    for (qsizetype at = 0; at + unit <= bytes.size(); at += unit) {
        if (isTerminator(bytes, at, unit))
            return at;
    }
    return -1;
}

QString decodeUtf16(QByteArrayView bytes, bool bigEndian)
{
    if (bytes.size() >= 2) {
        const auto b0 = static_cast<uchar>(bytes[0]);
        const auto b1 = static_cast<uchar>(bytes[1]);
        if (b0 == 0xFF && b1 == 0xFE) {
            bigEndian = false;
            bytes = bytes.sliced(2);
        } else if (b0 == 0xFE && b1 == 0xFF) {
            bigEndian = true;
            bytes = bytes.sliced(2);
        }
    }
    QString text(bytes.size() / 2, Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const auto hi = static_cast<uchar>(bytes[bigEndian ? i : i + 1]);
        const auto lo = static_cast<uchar>(bytes[bigEndian ? i + 1 : i]);
        *out++ = QChar(static_cast<char16_t>(hi << 8 | lo));
    }
    return text;
}

QString decode(QByteArrayView bytes, int encoding)
{
    switch (encoding) {
    case 1:
        return decodeUtf16(bytes, false);
    case 2:
        return decodeUtf16(bytes, true);
    case 3:
        return QString::fromUtf8(bytes);
    default:
        return CodePage1252::toUnicode(bytes);
    }
}

void appendUtf16WithBom(QByteArray &out, QStringView text)
{
    out.append('\xFF').append('\xFE');
    for (QChar c : text)
        out.append(static_cast<char>(c.unicode() & 0xFF))
            .append(static_cast<char>(c.unicode() >> 8));
}

} // namespace

quint32 decodeSynchsafe(QByteArrayView fourBytes)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = value << 7 | (static_cast<uchar>(fourBytes[i]) & 0x7F);
    return value;
}

QByteArray encodeSynchsafe(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 3; i >= 0; --i) {
        bytes[i] = static_cast<char>(value & 0x7F);
        value >>= 7;
    }
    return bytes;
}

quint32 decodeBigEndian32(QByteArrayView fourBytes)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = value << 8 | static_cast<uchar>(fourBytes[i]);
    return value;
}

QByteArray encodeBigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 3; i >= 0; --i) {
        bytes[i] = static_cast<char>(value & 0xFF);
        value >>= 8;
    }
    return bytes;
}

QByteArray removeUnsynchronisation(QByteArrayView bytes)
{
    QByteArray out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        out.append(bytes[i]);
        if (static_cast<uchar>(bytes[i]) == 0xFF && i + 1 < bytes.size() && bytes[i + 1] == 0)
            ++i;
    }
    return out;
}

QString frameText(QByteArrayView frameId, QByteArrayView data)
{
    if (!hasEncodingByte(frameId) || data.isEmpty() || static_cast<uchar>(data[0]) > 3)
        return CodePage1252::toUnicode(lastString(data, 1));

    const int encoding = static_cast<uchar>(data[0]);
    const int unit = (encoding == 1 || encoding == 2) ? 2 : 1;
    QByteArrayView body = data.sliced(1);
    if (hasLanguage(frameId))
        body = body.size() >= 3 ? body.sliced(3) : QByteArrayView();

    // The URL of "WXXX" is one byte per character whatever encodes its description.
    if (frameId == "WXXX" && unit == 2) {
        const qsizetype end = firstTerminator(body, 2);
        if (end >= 0)
            return CodePage1252::toUnicode(lastString(body.sliced(end + 2), 1));
    }
    return decode(lastString(body, unit), encoding);
}

QByteArray frameData(QByteArrayView frameId, QStringView text)
{
    QByteArray data;
    appendFrameData(data, frameId, text);
    return data;
}

void appendFrameData(QByteArray &data, QByteArrayView frameId, QStringView text)
{
    if (isUrlFrame(frameId)) {
        data.append(CodePage1252::fromUnicode(text));
        return;
    }
    const qsizetype start = data.size();
    data.append('\0');
    if (CodePage1252::appendEncoded(data, text))
        return;
    // The URL of "WXXX" has one byte per character whatever the encoding byte says.
    if (frameId == "WXXX") {
        data.append(CodePage1252::fromUnicode(text));
        return;
    }

    data.truncate(start);
    data.append('\x01');
    if (hasLanguage(frameId)) {
        const QStringView language = text.first(qMin<qsizetype>(3, text.size()));
        for (QChar c : language)
            data.append(c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : '?');
        data.append(3 - language.size(), '\0');
        text = text.sliced(language.size());
    }
    bool first = true;
    for (QStringView part : text.split(QChar(u'\0'))) {
        if (!first)
            data.append('\0').append('\0');
        appendUtf16WithBom(data, part);
        first = false;
    }
}

GenreText parseGenreText(const QString &text, quint8 currentGenre)
{
    const GenreText asName{currentGenre, text};
    const qsizetype open = text.indexOf(QLatin1Char('('));
    const qsizetype close = text.indexOf(QLatin1Char(')'));
    if (open < 0 || close < 0 || close < open)
        return asName;

    bool ok = false;
    const int number = QStringView(text).sliced(open + 1, close - open - 1).trimmed().toInt(&ok);
    if (!ok || number < 0 || number > 255)
        return asName;

    GenreText result;
    result.genre = static_cast<quint8>(number);
    if (text.size() - close - 1 <= 1)
        result.otherGenreName = GenreName(result.genre);
    else
        result.otherGenreName = text.sliced(close + 1);
    return result;
}

} // namespace corvane::id3v2
