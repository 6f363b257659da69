#include "tags/Id3v2TagBody.h"

#include "tags/Id3v2Format.h"
#include "tags/Id3v2FrameWalk.h"

namespace corvane::id3v2 {

TagBody tagBody(quint8 version, uchar flags, QByteArrayView raw)
{
    TagBody body;
    body.bytes = version == 3 && (flags & kTagUnsynchronised) ? removeUnsynchronisation(raw)
                                                              : raw.toByteArray();
    if (flags & kTagExtendedHeader) {
        // An extended header starts with its size, whose first byte is zero for any size a tag
        // can have; a frame identifier there means the flag was set without one (some taggers
        // do), and the frames start at once.
        if (body.bytes.size() >= 4 && isFrameId(QByteArrayView(body.bytes).first(4))) {
            body.extendedHeaderMissing = true;
            return body;
        }
        if (body.bytes.size() < 4) {
            body.damaged = true;
            return body;
        }
        const QByteArrayView sizeBytes = QByteArrayView(body.bytes).first(4);
        const qint64 extended =
            version == 3 ? 4 + qint64(decodeBigEndian32(sizeBytes)) : decodeSynchsafe(sizeBytes);
        if (extended > body.bytes.size()) {
            body.damaged = true;
            return body;
        }
        body.framesStart = static_cast<qsizetype>(extended);
    }
    return body;
}

} // namespace corvane::id3v2
