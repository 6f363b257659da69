#include "common/NameBytes.h"

namespace corvane {

namespace {

// The length of the well-formed UTF-8 sequence at p (at most end - p bytes), or 0 when the
// byte there does not start one. Follows the table of well-formed byte sequences: no
// overlong forms, no encoded surrogates, nothing above U+10FFFF.
int wellFormedLength(const unsigned char *p, const unsigned char *end, char32_t &codePoint)
{
    const unsigned char b0 = p[0];
    if (b0 < 0x80) {
        codePoint = b0;
        return 1;
    }
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        codePoint = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        codePoint = b0 & 0x0F;
        if (b0 == 0xE0)
            low = 0xA0;
        else if (b0 == 0xED)
            high = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        codePoint = b0 & 0x07;
        if (b0 == 0xF0)
            low = 0x90;
        else if (b0 == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (end - p < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        const unsigned char b = p[i];
        const unsigned char min = i == 1 ? low : 0x80;
        const unsigned char max = i == 1 ? high : 0xBF;
        if (b < min || b > max)
            return 0;
        codePoint = (codePoint << 6) | (b & 0x3F);
    }
    return length;
}

void appendUtf8(QByteArray &out, char32_t cp)
{
    if (cp < 0x80) {
        out.append(char(cp));
    } else if (cp < 0x800) {
        out.append(char(0xC0 | (cp >> 6)));
        out.append(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.append(char(0xE0 | (cp >> 12)));
        out.append(char(0x80 | ((cp >> 6) & 0x3F)));
        out.append(char(0x80 | (cp & 0x3F)));
    } else {
        out.append(char(0xF0 | (cp >> 18)));
        out.append(char(0x80 | ((cp >> 12) & 0x3F)));
        out.append(char(0x80 | ((cp >> 6) & 0x3F)));
        out.append(char(0x80 | (cp & 0x3F)));
    }
}

} // namespace

QString nameFromBytes(const char *bytes, qsizetype size)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes);
    const auto *end = p + size;
    // Plain ASCII and valid UTF-8 are by far the most common names: take Qt's fast decoder
    // when nothing needs escaping.
    bool ascii = true;
    for (const auto *q = p; q != end; ++q) {
        if (*q >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return QString::fromLatin1(bytes, size);

    QString text;
    text.reserve(size);
    while (p != end) {
        char32_t cp = 0;
        const int length = wellFormedLength(p, end, cp);
        if (length == 0) {
            text.append(QChar(char16_t(0xDC00 + *p)));
            ++p;
            continue;
        }
        if (cp >= 0x10000) {
            text.append(QChar::highSurrogate(cp));
            text.append(QChar::lowSurrogate(cp));
        } else {
            text.append(QChar(char16_t(cp)));
        }
        p += length;
    }
    return text;
}

QByteArray nameToBytes(QStringView text)
{
    QByteArray out;
    out.reserve(text.size());
    appendNameBytes(out, text);
    return out;
}

void appendNameBytes(QByteArray &out, QStringView text)
{
    const qsizetype n = text.size();
    // Most names are plain ASCII, which is its own bytes: that run is copied in one go.
    qsizetype i = 0;
    while (i < n && text[i].unicode() < 0x80)
        ++i;
    if (i > 0) {
        const qsizetype from = out.size();
        out.resize(from + i);
        char *bytes = out.data() + from;
        for (qsizetype k = 0; k < i; ++k)
            bytes[k] = char(text[k].unicode());
    }
    for (; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80) {
            out.append(char(u));
        } else if (QChar::isHighSurrogate(u) && i + 1 < n &&
                   QChar::isLowSurrogate(text[i + 1].unicode())) {
            appendUtf8(out, QChar::surrogateToUcs4(u, text[i + 1].unicode()));
            ++i;
        } else if (const int byte = escapedByte(QChar(u)); byte >= 0) {
            out.append(char(byte));
        } else if (QChar::isSurrogate(u)) {
            appendUtf8(out, 0xFFFD);
        } else {
            appendUtf8(out, u);
        }
    }
}

qsizetype nameByteLength(QStringView text)
{
    qsizetype length = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80 || escapedByte(QChar(u)) >= 0) {
            length += 1;
        } else if (u < 0x800) {
            length += 2;
        } else if (QChar::isHighSurrogate(u) && i + 1 < n &&
                   QChar::isLowSurrogate(text[i + 1].unicode())) {
            length += 4;
            ++i;
        } else {
            length += 3; // a character of the basic plane, or U+FFFD for a lone surrogate
        }
    }
    return length;
}

namespace {

// Where the next character from `from` on stands for a byte, or -1. The low half of a
// surrogate pair lies in the same range but is part of a character.
qsizetype nextEscaped(QStringView text, qsizetype from)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text[i + 1].unicode())) {
            ++i;
            continue;
        }
        if (escapedByte(QChar(u)) >= 0)
            return i;
    }
    return -1;
}

} // namespace

bool holdsEscapedBytes(QStringView text)
{
    return nextEscaped(text, 0) >= 0;
}

QString convertOrdinaryRuns(QStringView text, QString (*convert)(QStringView run))
{
    qsizetype escaped = nextEscaped(text, 0);
    if (escaped < 0)
        return convert(text);
    QString result;
    result.reserve(text.size());
    qsizetype from = 0;
    while (escaped >= 0) {
        result += convert(text.sliced(from, escaped - from));
        result += text[escaped];
        from = escaped + 1;
        escaped = nextEscaped(text, from);
    }
    result += convert(text.sliced(from));
    return result;
}

QString displayName(QStringView text)
{
    QString shown = text.toString();
    for (qsizetype i = nextEscaped(shown, 0); i >= 0; i = nextEscaped(shown, i + 1))
        shown[i] = QChar(QChar::ReplacementCharacter);
    return shown;
}

QStringList argumentsFromBytes(int argc, const char *const *argv)
{
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments.append(nameFromBytes(argv[i], static_cast<qsizetype>(qstrlen(argv[i]))));
    return arguments;
}

} // namespace corvane
