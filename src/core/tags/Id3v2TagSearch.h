#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <functional>

class QIODevice;

namespace corvane::id3v2 {

inline constexpr qint64 kSearchChunkSize = 4096;

struct TagHeaderSearch
{
    // Offset of the byte behind "ID3", -1 when the search found none.
    qint64 afterId3 = -1;
    // The chunk in which "ID3" was found, and its offset, so the caller need not read it again.
    QByteArray chunk;
    qint64 chunkStart = 0;

    bool found() const { return afterId3 >= 0; }
    qint64 tagStart() const { return afterId3 - 3; }
};

// Looks for "ID3" in chunks of 4096 bytes from the first byte; consecutive chunks overlap by
// three bytes so a marker across a border is found. A chunk without "ID3" that holds the
// MPEG frame start 0xFF 0xFB ends the search: audio has begun.
TagHeaderSearch FindTagHeader(QIODevice &device);

// Up to length bytes from position at; none at the end or on a failure.
using ChunkReader = std::function<QByteArray(qint64 at, qint64 length)>;
// The same search over any source of bytes of the given size.
TagHeaderSearch FindTagHeader(qint64 size, const ChunkReader &read);

} // namespace corvane::id3v2
