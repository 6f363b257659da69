#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace corvane {

// Names on this system are bytes, and not every name is valid UTF-8 (archives from other
// systems, old encodings). In the text the methods and the window work with, a byte that is
// not part of a well-formed UTF-8 sequence stands as the lone surrogate U+DC80 + byte, so every
// name has a text and that text turns back into exactly the same bytes: a prefix or a
// numbering then keeps the rest of the name as it was on disk.

// The text of a name (or path) as the file system holds it.
QString nameFromBytes(const char *bytes, qsizetype size);
inline QString nameFromBytes(const QByteArray &bytes)
{
    return nameFromBytes(bytes.constData(), bytes.size());
}

// The arguments a program was started with, each as a name: a path given on the command line
// that is not UTF-8 keeps its bytes, where the toolkit's own list would have replaced them.
QStringList argumentsFromBytes(int argc, const char *const *argv);

// The bytes for the file system: a lone U+DC80..U+DCFF becomes its byte again. Any other
// surrogate without its partner has no bytes of its own and is written as U+FFFD.
QByteArray nameToBytes(QStringView text);
// The same bytes appended to out, for many names in one buffer.
void appendNameBytes(QByteArray &out, QStringView text);

// The length of nameToBytes(text), without building it.
qsizetype nameByteLength(QStringView text);

// True when the text holds a byte that stands for itself (an escaped byte).
bool holdsEscapedBytes(QStringView text);

// The text with convert applied to each run of ordinary characters, the escaped bytes between
// the runs kept as they stand. A conversion made for text, such as case mapping, turns a lone
// surrogate into U+FFFD; this way it never sees one.
QString convertOrdinaryRuns(QStringView text, QString (*convert)(QStringView run));

// The text as a person reads it: each escaped byte drawn as the replacement mark U+FFFD.
QString displayName(QStringView text);

// The escaped byte a character stands for, or -1 when it is an ordinary character.
inline int escapedByte(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0xDC80 && u <= 0xDCFF) ? int(u - 0xDC00) : -1;
}

} // namespace corvane
