#include "tags/Id3v2TagExtent.h"

#include "tags/Id3v2Format.h"
#include "tags/Id3v2FrameWalk.h"
#include "tags/Id3v2TagBody.h"

namespace corvane::id3v2 {

namespace {

Result<qint64> unproven(const QString &why)
{
    return Result<qint64>::failure(QStringLiteral("the ID3v2 tag ") + why +
                                   QStringLiteral(", so where it ends is not certain; the file "
                                                  "is left unchanged."));
}

} // namespace

Result<qint64> provenTagLength(QByteArrayView start, qint64 fileSize)
{
    if (start.size() < kHeaderSize)
        return unproven(QStringLiteral("header is incomplete"));
    const auto version = static_cast<quint8>(start[3]);
    const auto flags = static_cast<uchar>(start[5]);
    const qint64 declaredEnd = kHeaderSize + qint64(decodeSynchsafe(start.sliced(6, 4)));
    const bool footer = version == 4 && (flags & kTagFooter);

    const qsizetype present = static_cast<qsizetype>(qMin<qint64>(declaredEnd, start.size()));
    const TagBody body = tagBody(version, flags, start.sliced(kHeaderSize, present - kHeaderSize));
    if (body.damaged)
        return unproven(QStringLiteral("has an extended header larger than the tag"));

    const FrameWalk walk = walkFrames(body.bytes, body.framesStart, version);
    for (const WalkedFrame &frame : walk.frames) {
        if (!isFrameId(QByteArrayView(body.bytes).sliced(frame.offset, 4)))
            return unproven(QStringLiteral("holds bytes that are not a frame at byte ") +
                            QString::number(kHeaderSize + frame.offset));
    }
    const bool frameFollows =
        isFrameId(QByteArrayView(body.bytes)
                      .sliced(walk.end)
                      .first(qMin<qsizetype>(4, body.bytes.size() - walk.end)));
    if (walk.how == WalkEnd::Damaged && !frameFollows)
        return unproven(QStringLiteral("declares ") + QString::number(declaredEnd) +
                        QStringLiteral(" bytes, but its frames end at byte ") +
                        QString::number(kHeaderSize + walk.end) +
                        QStringLiteral(" and what follows is neither a frame nor padding"));
    if (walk.how == WalkEnd::Damaged)
        return unproven(QStringLiteral("holds a frame at byte ") +
                        QString::number(kHeaderSize + walk.end) +
                        QStringLiteral(" that runs past the tag's declared size"));
    if (walk.how == WalkEnd::Padding && !isPadding(QByteArrayView(body.bytes).sliced(walk.end)))
        return unproven(QStringLiteral("declares ") + QString::number(declaredEnd) +
                        QStringLiteral(" bytes, but its frames end at byte ") +
                        QString::number(kHeaderSize + walk.end) +
                        QStringLiteral(" and what follows is not padding"));

    if (!footer)
        return Result<qint64>::success(qMin(declaredEnd, fileSize));
    if (start.size() < declaredEnd + kHeaderSize ||
        start.sliced(static_cast<qsizetype>(declaredEnd), 3) != QByteArrayView("3DI"))
        return unproven(QStringLiteral("announces a footer that is not there"));
    return Result<qint64>::success(declaredEnd + kHeaderSize);
}

} // namespace corvane::id3v2
