#include "common/TerminalText.h"

namespace corvane {

namespace {

void appendEscape(QByteArray &out, const char *prefix, unsigned value)
{
    static const char digits[] = "0123456789abcdef";
    out += prefix;
    out += digits[(value >> 4) & 0xF];
    out += digits[value & 0xF];
}

} // namespace

QByteArray terminalBytes(QByteArrayView utf8)
{
    QByteArray out;
    out.reserve(utf8.size());
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if ((byte < 0x20 && byte != '\t' && byte != '\n') || byte == 0x7F) {
            appendEscape(out, "\\x", byte);
        } else if (byte == 0xC2 && i + 1 < utf8.size() &&
                   static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
            appendEscape(out, "\\u00", static_cast<unsigned char>(utf8[++i]));
        } else {
            out += char(byte);
        }
    }
    return out;
}

} // namespace corvane
