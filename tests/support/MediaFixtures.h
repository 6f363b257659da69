#pragma once

#include <QByteArray>
#include <QtEndian>

namespace corvane::test {

// The smallest files that carry a capture time the way cameras write it.

// A JPEG whose Exif holds DateTimeOriginal (tag 0x9003) with the text given, such as
// "2026:12:05 14:03:59"; with digitized, DateTimeDigitized (0x9004) instead.
inline QByteArray jpegWithExifTime(const QByteArray &time, bool digitized = false)
{
    const auto u16 = [](quint16 v) {
        QByteArray b(2, '\0');
        qToLittleEndian(v, b.data());
        return b;
    };
    const auto u32 = [](quint32 v) {
        QByteArray b(4, '\0');
        qToLittleEndian(v, b.data());
        return b;
    };
    QByteArray value = time + '\0';
    // TIFF header, IFD0 with the Exif IFD pointer, the Exif IFD with the one time, its text.
    QByteArray tiff = "II" + u16(42) + u32(8);
    tiff += u16(1) + u16(0x8769) + u16(4) + u32(1) + u32(26) + u32(0);
    tiff += u16(1) + u16(digitized ? 0x9004 : 0x9003) + u16(2) +
            u32(static_cast<quint32>(value.size())) + u32(44) + u32(0);
    tiff += value;
    const QByteArray app1 = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray length(2, '\0');
    qToBigEndian(static_cast<quint16>(app1.size() + 2), length.data());
    return QByteArray("\xFF\xD8\xFF\xE1", 4) + length + app1 + QByteArray("\xFF\xD9", 2);
}

// A QuickTime movie whose header ("moov" > "mvhd", version 0) holds the creation time, given
// in seconds since 1970 UTC.
inline QByteArray quickTimeWithCreation(qint64 secondsSince1970)
{
    const auto atom = [](const char *type, const QByteArray &body) {
        QByteArray size(4, '\0');
        qToBigEndian(static_cast<quint32>(body.size() + 8), size.data());
        return size + QByteArray(type, 4) + body;
    };
    QByteArray header(100, '\0');
    qToBigEndian(static_cast<quint32>(secondsSince1970 + 2082844800), header.data() + 4);
    return atom("ftyp", QByteArray("qt  \0\0\0\0qt  ", 12)) + atom("moov", atom("mvhd", header)) +
           atom("mdat", QByteArray(16, '\x11'));
}

} // namespace corvane::test
