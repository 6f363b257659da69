#pragma once

#include <QByteArray>
#include <QtEndian>

#include <utility>
#include <vector>

namespace corvane::test {

// The smallest files that carry a capture time the way cameras write it.

namespace fixture {

inline QByteArray u16le(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

inline QByteArray u32le(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

inline QByteArray u32be(quint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
}

// A box of the ISO media file format (HEIF, CR3, MP4): its size, its type, its body.
inline QByteArray box(const char *type, const QByteArray &body)
{
    return u32be(static_cast<quint32>(body.size() + 8)) + QByteArray(type, 4) + body;
}

} // namespace fixture

// One text field of Exif: its tag (0x9003 DateTimeOriginal, 0x9004 DateTimeDigitized) and
// whether it stands in IFD0 rather than in the Exif directory.
struct ExifText
{
    quint16 tag;
    QByteArray text;
    bool inIfd0 = false;
};

constexpr quint16 kDateTimeOriginal = 0x9003;
constexpr quint16 kDateTimeDigitized = 0x9004;

// A little-endian TIFF structure holding the fields given: IFD0's own, then a pointer to the
// Exif directory with the rest. With flat, every field stands in the first directory (as a
// CR3's "CMT2" box holds the Exif directory on its own).
inline QByteArray exifTiff(const std::vector<ExifText> &fields, bool flat = false)
{
    using namespace fixture;
    std::vector<ExifText> first;
    std::vector<ExifText> exif;
    for (const ExifText &field : fields)
        (flat || field.inIfd0 ? first : exif).push_back(field);
    const bool pointer = !exif.empty();
    const auto ifdSize = [](size_t n) { return quint32(2 + 12 * n + 4); };
    const quint32 firstAt = 8;
    const quint32 exifAt = firstAt + ifdSize(first.size() + (pointer ? 1 : 0));
    quint32 valuesAt = exifAt + (pointer ? ifdSize(exif.size()) : 0);
    QByteArray values;
    const auto directory = [&](const std::vector<ExifText> &entries, bool withPointer) {
        QByteArray out = u16le(quint16(entries.size() + (withPointer ? 1 : 0)));
        if (withPointer)
            out += u16le(0x8769) + u16le(4) + u32le(1) + u32le(exifAt);
        for (const ExifText &entry : entries) {
            QByteArray value = entry.text + '\0';
            out += u16le(entry.tag) + u16le(2) + u32le(quint32(value.size()));
            if (value.size() <= 4) {
                out += value.leftJustified(4, '\0');
            } else {
                out += u32le(valuesAt + quint32(values.size()));
                values += value;
            }
        }
        return out + u32le(0);
    };
    QByteArray tiff = "II" + u16le(42) + u32le(firstAt);
    tiff += directory(first, pointer);
    if (pointer)
        tiff += directory(exif, false);
    return tiff + values;
}

// A JPEG whose APP1 segment holds the Exif fields given.
inline QByteArray jpegWithExif(const std::vector<ExifText> &fields)
{
    const QByteArray app1 = QByteArray("Exif\0\0", 6) + exifTiff(fields);
    QByteArray length(2, '\0');
    qToBigEndian(static_cast<quint16>(app1.size() + 2), length.data());
    return QByteArray("\xFF\xD8\xFF\xE1", 4) + length + app1 + QByteArray("\xFF\xD9", 2);
}

// A JPEG whose Exif holds DateTimeOriginal (tag 0x9003) with the text given, such as
// "2026:12:05 14:03:59"; with digitized, DateTimeDigitized (0x9004) instead.
inline QByteArray jpegWithExifTime(const QByteArray &time, bool digitized = false)
{
    return jpegWithExif({{digitized ? kDateTimeDigitized : kDateTimeOriginal, time}});
}

// A HEIF image (a phone's HEIC, or AVIF with brand "avif") with no picture, only its Exif item:
// the "meta" box names item 1 as Exif and places it in the "mdat" box that follows.
inline QByteArray heifWithExif(const std::vector<ExifText> &fields, const char *brand = "heic")
{
    using namespace fixture;
    const QByteArray ftyp = box("ftyp", QByteArray(brand, 4) + u32be(0) + "mif1" + brand);
    // Version 2 item info: the item's number, its protection index, its type.
    const QByteArray infe = box("infe", u32be(0x02000000) + QByteArray("\0\1\0\0Exif\0", 9));
    const QByteArray iinf = box("iinf", u32be(0) + QByteArray("\0\1", 2) + infe);
    // The Exif item: the offset of its TIFF header behind this field, then "Exif\0\0" and TIFF.
    const QByteArray item = u32be(6) + QByteArray("Exif\0\0", 6) + exifTiff(fields);
    const auto iloc = [&](quint32 offset) {
        // Version 0, 4-byte offsets and lengths, one item of one extent.
        return box("iloc", u32be(0) + QByteArray("\x44\0\0\1\0\1\0\0\0\1", 10) + u32be(offset) +
                               u32be(quint32(item.size())));
    };
    const auto meta = [&](quint32 offset) {
        return box("meta", u32be(0) +
                               box("hdlr", QByteArray(8, '\0') + "pict" + QByteArray(13, '\0')) +
                               iinf + iloc(offset));
    };
    const quint32 itemAt = quint32(ftyp.size() + meta(0).size() + 8);
    return ftyp + meta(itemAt) + box("mdat", item);
}

// A Canon CR3 with no picture: the movie box's Canon box holds IFD0 ("CMT1") and the Exif
// directory ("CMT2"), each a TIFF structure of its own.
inline QByteArray cr3WithExif(const std::vector<ExifText> &fields)
{
    using namespace fixture;
    std::vector<ExifText> first;
    std::vector<ExifText> exif;
    for (const ExifText &field : fields)
        (field.inIfd0 ? first : exif).push_back(field);
    const QByteArray canon = QByteArray::fromHex("85c0b687820f11e08111f4ce462b6a48");
    return box("ftyp", QByteArray("crx ") + u32be(1) + "crx isom") +
           box("moov", box("uuid", canon + box("CMT1", exifTiff(first, true)) +
                                       box("CMT2", exifTiff(exif, true))));
}

// A Canon CRW (CIFF) with no picture: the root heap holds the image properties directory
// (0x300a), which holds the capture time record (0x180e): the camera's clock reading as
// seconds since 1970, a zone code and a flag.
inline QByteArray crwWithTime(quint32 clockSeconds)
{
    using namespace fixture;
    const QByteArray header =
        "II" + u32le(26) + "HEAPCCDR" + u32le(0x00010002) + u32le(0) + u32le(0);
    // A heap: its records' data, then its directory, then the directory's offset.
    const auto heap = [](const QByteArray &data, quint16 tag) {
        return data + u16le(1) + u16le(tag) + u32le(quint32(data.size())) + u32le(0) +
               u32le(quint32(data.size()));
    };
    const QByteArray time = u32le(clockSeconds) + u32le(0) + u32le(0);
    return header + heap(heap(time, 0x180e), 0x300a);
}

// An XMP sidecar whose description holds the properties given, as "exif:DateTimeOriginal".
inline QByteArray xmpSidecar(const std::vector<std::pair<QByteArray, QByteArray>> &properties)
{
    QByteArray body;
    for (const auto &[name, value] : properties)
        body += "   " + name + "=\"" + value + "\"\n";
    return "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
           "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
           " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
           "  <rdf:Description rdf:about=\"\"\n"
           "   xmlns:exif=\"http://ns.adobe.com/exif/1.0/\"\n"
           "   xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"\n"
           "   xmlns:photoshop=\"http://ns.adobe.com/photoshop/1.0/\"\n" +
           body +
           "  />\n"
           " </rdf:RDF>\n"
           "</x:xmpmeta>\n"
           "<?xpacket end=\"w\"?>\n";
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
