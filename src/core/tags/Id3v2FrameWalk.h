#pragma once

#include <QByteArrayView>
#include <QList>

// The walk over the frames of an ID3v2 tag body, shared by the reader (which frames to take)
// and the writer (how far the old tag provably reaches).
namespace corvane::id3v2 {

// Four characters from A to Z and 0 to 9: what every frame identifier of versions 3 and 4 is.
bool isFrameId(QByteArrayView id);
// Whether the bytes are all zeros, as padding is.
bool isPadding(QByteArrayView bytes);

struct WalkedFrame
{
    qsizetype offset = 0; // of its 10-byte header in the body
    quint32 size = 0;     // of its data
};

enum class WalkEnd {
    DeclaredEnd, // the last frame ends where the body ends
    Padding, // four zero bytes, or fewer than a frame header of zeros, where a frame would start
    Damaged, // a frame that runs past the body, or a stub of non-zero bytes at its end
};

// A frame whose size does not lead to another frame, padding or the tag's end, while a sound
// frame starts further on: the walk goes on from there, and this frame's bytes are left out.
struct DamagedFrame
{
    qsizetype offset = 0; // of its header in the body
    qsizetype length = 0; // from its header to the next sound frame
};

struct FrameWalk
{
    QList<WalkedFrame> frames;
    QList<DamagedFrame> damaged;
    qsizetype end = 0; // where the walk stopped
    WalkEnd how = WalkEnd::DeclaredEnd;
};

// Walks the frames of a version 3 or 4 body (unsynchronisation of the whole tag already
// undone) from position start. Version 4 sizes are synchsafe; a size that only makes sense as
// a plain number (many taggers wrote version 4 tags that way) is read as one. A frame whose
// size leads nowhere is passed over to the next sound frame, as other readers do.
FrameWalk walkFrames(QByteArrayView body, qsizetype start, quint8 version);

} // namespace corvane::id3v2
