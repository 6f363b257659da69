#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The 8-bit code page of tag text: Windows-1252, the code page that tag writers on the
// desktop this format grew up on used for one-byte text.
namespace corvane::CodePage1252 {

// One character per byte. The five bytes the code page leaves unassigned (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become the control characters of the same number, so reading and writing
// back keeps every byte.
QString toUnicode(QByteArrayView bytes);

// One byte per character; a character the code page lacks becomes "?" (a character outside
// the basic plane becomes one "?", not two). A byte of a name that is not UTF-8 (U+DC80 + byte)
// is that byte.
QByteArray fromUnicode(QStringView text);

// True when fromUnicode would keep every character of the text.
bool canEncode(QStringView text);

// Appends the text one byte per character when the code page holds every character of it, in
// one pass for the plain ASCII most tag texts are; otherwise false, with out as it was.
bool appendEncoded(QByteArray &out, QStringView text);

} // namespace corvane::CodePage1252
