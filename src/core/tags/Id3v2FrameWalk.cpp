#include "tags/Id3v2FrameWalk.h"

#include "tags/Id3v2Format.h"

#include <cstring>

namespace corvane::id3v2 {

namespace {

// Whether a frame ending at next leaves the body at a place a walk can go on from: its end,
// padding up to the end (zeros inside a frame's data are no padding), or the header of another
// frame.
bool landsWell(QByteArrayView body, qsizetype next)
{
    const qsizetype left = body.size() - next;
    if (left == 0)
        return true;
    if (left < kFrameHeaderSize)
        return isPadding(body.sliced(next));
    const QByteArrayView id = body.sliced(next, 4);
    return isFrameId(id) || isPadding(body.sliced(next));
}

// The size of the frame whose header is at at, by the version's rule.
quint32 frameSize(QByteArrayView body, qsizetype at, quint8 version)
{
    const QByteArrayView sizeBytes = body.sliced(at + 4, 4);
    const quint32 size = decodeBigEndian32(sizeBytes);
    if (version != 4)
        return size;
    const qsizetype room = body.size() - at - kFrameHeaderSize;
    const auto fits = [&](quint32 candidate) {
        return qint64(candidate) <= room && landsWell(body, at + kFrameHeaderSize + candidate);
    };
    const quint32 synchsafe = decodeSynchsafe(sizeBytes);
    const bool plainOnly = synchsafe != size && !fits(synchsafe) && fits(size);
    return plainOnly ? size : synchsafe;
}

// Whether a sound frame starts at at: an identifier, and a size that leads on.
bool isSoundFrame(QByteArrayView body, qsizetype at, quint8 version)
{
    if (at + kFrameHeaderSize > body.size() || !isFrameId(body.sliced(at, 4)))
        return false;
    const quint32 size = frameSize(body, at, version);
    return qint64(size) <= body.size() - at - kFrameHeaderSize &&
           landsWell(body, at + kFrameHeaderSize + size);
}

// Where the next sound frame after a damaged one at at starts; -1 when none does.
qsizetype nextSoundFrame(QByteArrayView body, qsizetype at, quint8 version)
{
    for (qsizetype next = at + kFrameHeaderSize; next + kFrameHeaderSize <= body.size(); ++next) {
        if (isSoundFrame(body, next, version))
            return next;
    }
    return -1;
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
        const qsizetype room = body.size() - at - kFrameHeaderSize;
        const quint32 size = frameSize(body, at, version);
        const bool leadsOn = qint64(size) <= room && landsWell(body, at + kFrameHeaderSize + size);
        if (!leadsOn && isFrameId(body.sliced(at, 4))) {
            if (const qsizetype next = nextSoundFrame(body, at, version); next >= 0) {
                walk.damaged.append(DamagedFrame{at, next - at});
                at = next;
                continue;
            }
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
