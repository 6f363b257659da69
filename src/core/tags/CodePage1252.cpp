#include "tags/CodePage1252.h"

#include <array>
#include <optional>

namespace corvane::CodePage1252 {

namespace {

// 0x80..0x9F: the only range where the code page differs from Latin-1. Unassigned bytes
// keep their own number.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

std::optional<char> encode(char16_t unit)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return static_cast<char>(unit);
    // A byte of a file name that is not UTF-8 (a lone surrogate U+DC80 + byte in its text) is
    // most likely a byte of this very code page: it is written as that byte.
    if (unit >= 0xDC80 && unit <= 0xDCFF)
        return static_cast<char>(unit - 0xDC00);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == unit)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

// One pass the compiler can vectorise; most tag texts are plain ASCII, which every code page
// here keeps as it is.
bool isAscii(QStringView text)
{
    char16_t seen = 0;
    for (const QChar c : text)
        seen |= c.unicode();
    return seen < 0x80;
}

} // namespace

QString toUnicode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        *out++ = QChar(value >= 0x80 && value < 0xA0 ? kHighControls[value - 0x80]
                                                     : static_cast<char16_t>(value));
    }
    return text;
}

QByteArray fromUnicode(QStringView text)
{
    if (isAscii(text))
        return text.toLatin1();
    // Written through a pointer: appending byte by byte costs more than the encoding itself
    // for the long comments and lyrics a tag may carry.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        *out++ = encode(c.unicode()).value_or('?');
    }
    bytes.truncate(out - bytes.constData());
    return bytes;
}

bool canEncode(QStringView text)
{
    if (isAscii(text))
        return true;
    for (const QChar c : text) {
        if (!encode(c.unicode()))
            return false;
    }
    return true;
}

bool appendEncoded(QByteArray &out, QStringView text)
{
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char *bytes = out.data() + start;
    const char16_t *units = reinterpret_cast<const char16_t *>(text.utf16());
    // Narrowed and checked in the same pass, which the compiler can vectorise; only a text
    // with other characters is looked at again.
    char16_t seen = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        seen |= units[i];
        bytes[i] = static_cast<char>(units[i]);
    }
    if (seen < 0x80)
        return true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const std::optional<char> byte = encode(units[i]);
        if (!byte) {
            out.truncate(start);
            return false;
        }
        bytes[i] = *byte;
    }
    return true;
}

} // namespace corvane::CodePage1252
