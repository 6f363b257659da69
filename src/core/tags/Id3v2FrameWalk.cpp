#include "tags/Id3v2FrameWalk.h"

#include "tags/Id3v2Format.h"

#include <cstring>

namespace corvane::id3v2 {

namespace {

// Whether a frame ending at next leaves the body at a place a walk can go on from: its end,
// padding, or the header of another frame.
bool landsWell(QByteArrayView body, qsizetype next)
{
    const qsizetype left = body.size() - next;
    if (left == 0)
        return true;
    if (left < kFrameHeaderSize)
        return isPadding(body.sliced(next));
    const QByteArrayView id = body.sliced(next, 4);
    return isPadding(id) || isFrameId(id);
}

} // namespace

bool isPadding(QByteArrayView bytes)
{
    // Padding runs to thousands of bytes: compared a block at a time against zeros, it costs
    // a fraction of a test per byte.
    static constexpr char kZeros[512] = {};
    while (!bytes.isEmpty()) {
        const qsizetype block = qMin<qsizetype>(bytes.size(), sizeof kZeros);
        if (std::memcmp(bytes.data(), kZeros, static_cast<size_t>(block)) != 0)
            return false;
        bytes = bytes.sliced(block);
    }
    return true;
}

bool isFrameId(QByteArrayView id)
{
    if (id.size() != 4)
        return false;
    for (const char c : id) {
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

FrameWalk walkFrames(QByteArrayView body, qsizetype start, quint8 version)
{
    FrameWalk walk;
    // Most tags hold a dozen frames or fewer: room for them at once spares regrowing the list.
    walk.frames.reserve(16);
    qsizetype at = start;
    while (at + kFrameHeaderSize <= body.size()) {
        if (isPadding(body.sliced(at, 4))) {
            walk.end = at;
            walk.how = WalkEnd::Padding;
            return walk;
        }
        const QByteArrayView sizeBytes = body.sliced(at + 4, 4);
        const qsizetype room = body.size() - at - kFrameHeaderSize;
        const auto fits = [&](quint32 size) {
            return qint64(size) <= room && landsWell(body, at + kFrameHeaderSize + size);
        };
        quint32 size = decodeBigEndian32(sizeBytes);
        if (version == 4) {
            const quint32 synchsafe = decodeSynchsafe(sizeBytes);
            const bool plainOnly = synchsafe != size && !fits(synchsafe) && fits(size);
            if (!plainOnly)
                size = synchsafe;
        }
        if (qint64(size) > room) {
            walk.end = at;
            walk.how = WalkEnd::Damaged;
            return walk;
        }
        walk.frames.append(WalkedFrame{at, size});
        at += kFrameHeaderSize + size;
    }
    walk.end = at;
    if (at == body.size())
        walk.how = WalkEnd::DeclaredEnd;
    else
        walk.how = isPadding(body.sliced(at)) ? WalkEnd::Padding : WalkEnd::Damaged;
    return walk;
}

} // namespace corvane::id3v2
