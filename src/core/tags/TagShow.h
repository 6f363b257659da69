#pragma once

#include <QList>
#include <QString>

namespace corvane {

class cMP3ID3v2;

// Tag contents as a person reads them, for listings of a file's tags.

// An ID3v1 field without its padding: what stands before the first NUL, without the blanks
// behind it.
QString readableId3v1Field(const QString &field);

struct ShownFrame
{
    QString id;
    QString text;
};

// Every tag of the frame store, in its order. Frames that hold text (text and URL frames,
// comments, lyrics) show their text; binary frames (pictures, private data, counters, frames
// this system does not know) a short description of what they hold instead of their bytes.
QList<ShownFrame> shownFrames(const cMP3ID3v2 &tag);

// How a listing names a frame whose size led nowhere, which reading went past and a write leaves
// out ("YEAR (4 bytes)", as the tag reports it).
QString damagedFrameText(const QString &frame);

} // namespace corvane
