#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace corvane::id3v2 {

inline constexpr uchar kTagUnsynchronised = 0x80;
inline constexpr uchar kTagExtendedHeader = 0x40;
inline constexpr uchar kTagFooter = 0x10;

// The part of a tag behind its header where frames are walked.
struct TagBody
{
    // Version 3 unsynchronises the whole tag, which is undone here; version 4 does it frame by
    // frame, so its bytes stay as they are.
    QByteArray bytes;
    // Behind the extended header, when there is one.
    qsizetype framesStart = 0;
    // An extended header that claims more bytes than the body has: no frame can be found.
    bool damaged = false;
    // The header's flag announces an extended header, but frames start where it would be.
    bool extendedHeaderMissing = false;
};

TagBody tagBody(quint8 version, uchar flags, QByteArrayView raw);

} // namespace corvane::id3v2
