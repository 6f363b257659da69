#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Byte-level rules of the ID3v2 format, free of any file: integers, unsynchronisation, the
// text of a frame and the genre text. The tag class builds on these.
namespace corvane::id3v2 {

inline constexpr int kHeaderSize = 10;
inline constexpr int kFrameHeaderSize = 10;

// Seven bits per byte, most significant byte first; the top bit of each byte is ignored.
quint32 decodeSynchsafe(QByteArrayView fourBytes);
// Values above 2^28 - 1 cannot be held; their high bits are dropped.
QByteArray encodeSynchsafe(quint32 value);

quint32 decodeBigEndian32(QByteArrayView fourBytes);
QByteArray encodeBigEndian32(quint32 value);

// Undoes the unsynchronisation scheme: every 0x00 that follows a 0xFF is dropped.
QByteArray removeUnsynchronisation(QByteArrayView bytes);

// The text of a frame as the tag object shows it. Frames that carry an encoding byte (text
// frames, "COMM", "USLT", "WXXX") are decoded by it (0 the 8-bit code page, 1 UTF-16 with
// byte-order mark, 2 UTF-16BE, 3 UTF-8), the language of "COMM" and "USLT" is skipped, and
// one terminating NUL is dropped; the text is then what follows the last NUL. Other frames
// are read one character per byte with the same rule.
QString frameText(QByteArrayView frameId, QByteArrayView data);

// The data of a frame set by the tag object: the encoding byte and the text, in the code page
// when it holds every character and as UTF-16 with byte-order marks otherwise. "COMM" and
// "USLT" texts start with their three language characters; URL frames carry no encoding byte.
QByteArray frameData(QByteArrayView frameId, QStringView text);
// The same data appended to out, as a tag being built wants it.
void appendFrameData(QByteArray &out, QByteArrayView frameId, QStringView text);

struct GenreText
{
    quint8 genre = 255;
    QString otherGenreName;
};

// Parses a "TCON" text such as "(17)Rock": the number between the first "(" and the first ")"
// and the name behind them, or the whole text as the name when there is no usable number (the
// genre number then stays the current one).
GenreText parseGenreText(const QString &text, quint8 currentGenre);

} // namespace corvane::id3v2
