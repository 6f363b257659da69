#include "tags/CaptureTime.h"

#include "common/NameBytes.h"
#include "tags/CrwTime.h"
#include "tags/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QtEndian>

#include <exiv2/exiv2.hpp>

#include <mutex>

namespace corvane {

namespace {

void prepareLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // The library reports oddities of the files it reads on the terminal; a missing date is
        // not worth a line there.
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        // HEIC, HEIF, AVIF and CR3 are read only once asked for.
        Exiv2::enableBMFF(true);
        // The XMP toolkit is set up once here rather than by whichever thread reads first.
        Exiv2::XmpParser::initialize();
    });
}

// The first of the keys whose value is a valid date and time.
template <typename Key, typename Data>
std::optional<ClockReading> firstReading(const Data &data, std::initializer_list<const char *> keys,
                                         std::optional<ClockReading> (*parse)(QStringView))
{
    for (const char *key : keys) {
        const auto found = data.findKey(Key(key));
        if (found == data.end())
            continue;
        if (auto time = parse(QString::fromStdString(found->toString())))
            return time;
    }
    return std::nullopt;
}

std::optional<ClockReading> imageTime(const QString &path)
{
    prepareLibrary();
    try {
        auto image = Exiv2::ImageFactory::open(nameToBytes(path).toStdString());
        // The library makes a CRW's capture time text through the machine's zone: the file's
        // own value is read instead.
        if (image->imageType() == Exiv2::ImageType::crw)
            return crwCaptureTime(path);
        image->readMetadata();
        // A sidecar's dates as written: the library's Exif made of them is in the machine's zone.
        if (image->imageType() == Exiv2::ImageType::xmp)
            return firstReading<Exiv2::XmpKey>(
                image->xmpData(), {"Xmp.exif.DateTimeOriginal", "Xmp.photoshop.DateCreated"},
                xmpClockReading);
        // Some writers put DateTimeOriginal into IFD0 instead of the Exif directory.
        return firstReading<Exiv2::ExifKey>(image->exifData(),
                                            {"Exif.Photo.DateTimeOriginal",
                                             "Exif.Image.DateTimeOriginal",
                                             "Exif.Photo.DateTimeDigitized"},
                                            exifClockReading);
    } catch (const std::exception &) {
        // Not an image the library knows, or unreadable: no capture time.
    }
    return std::nullopt;
}

constexpr qint64 kSecondsFrom1904To1970 = 2082844800;
constexpr int kMaxAtoms = 4096;

// The creation time of the movie header ("moov" > "mvhd"): seconds since 1904 in UTC.
std::optional<ClockReading> quickTimeTime(const QString &path)
{
    QFile file(path);
    if (!openRegularFile(file, QIODevice::ReadOnly).ok())
        return std::nullopt;
    qint64 end = file.size();
    qint64 at = 0;
    for (int atoms = 0; atoms < kMaxAtoms && at + 8 <= end; ++atoms) {
        if (!file.seek(at))
            return std::nullopt;
        const QByteArray header = file.read(16);
        if (header.size() < 8)
            return std::nullopt;
        qint64 size = qFromBigEndian<quint32>(header.constData());
        const QByteArray type = header.mid(4, 4);
        qint64 headerSize = 8;
        if (size == 1) {
            if (header.size() < 16)
                return std::nullopt;
            size = static_cast<qint64>(qFromBigEndian<quint64>(header.constData() + 8));
            headerSize = 16;
        } else if (size == 0) {
            size = end - at;
        }
        if (size < headerSize || at + size > end)
            return std::nullopt;
        if (type == "moov") {
            // Into the movie: its children follow its header.
            end = at + size;
            at += headerSize;
            continue;
        }
        if (type == "mvhd") {
            if (!file.seek(at + headerSize))
                return std::nullopt;
            const QByteArray body = file.read(std::min<qint64>(size - headerSize, 20));
            if (body.size() < 8)
                return std::nullopt;
            const bool wide = body.at(0) == 1;
            if (wide && body.size() < 12)
                return std::nullopt;
            const qint64 seconds =
                wide ? static_cast<qint64>(qFromBigEndian<quint64>(body.constData() + 4))
                     : qFromBigEndian<quint32>(body.constData() + 4);
            // Zero is "not set", as many encoders leave it.
            if (seconds == 0)
                return std::nullopt;
            const ClockReading local = localClockReading(
                QDateTime::fromSecsSinceEpoch(seconds - kSecondsFrom1904To1970, Qt::UTC));
            return clockReading(local.date(), local.time());
        }
        at += size;
    }
    return std::nullopt;
}

bool isQuickTime(const QString &suffix)
{
    return suffix == QLatin1String("mov") || suffix == QLatin1String("mp4") ||
           suffix == QLatin1String("m4v") || suffix == QLatin1String("3gp");
}

// Kinds of file that hold no capture time, so the metadata library is not asked: opening a
// file to find out costs most of a listing of many documents or songs.
bool holdsNoCaptureTime(const QString &suffix)
{
    static const QSet<QString> kinds = {
        QStringLiteral("7z"),   QStringLiteral("aac"),  QStringLiteral("c"),
        QStringLiteral("cpp"),  QStringLiteral("css"),  QStringLiteral("csv"),
        QStringLiteral("doc"),  QStringLiteral("docx"), QStringLiteral("flac"),
        QStringLiteral("gz"),   QStringLiteral("h"),    QStringLiteral("htm"),
        QStringLiteral("html"), QStringLiteral("ini"),  QStringLiteral("js"),
        QStringLiteral("json"), QStringLiteral("log"),  QStringLiteral("m4a"),
        QStringLiteral("md"),   QStringLiteral("mp3"),  QStringLiteral("odt"),
        QStringLiteral("ogg"),  QStringLiteral("opus"), QStringLiteral("pdf"),
        QStringLiteral("py"),   QStringLiteral("sh"),   QStringLiteral("srt"),
        QStringLiteral("tar"),  QStringLiteral("txt"),  QStringLiteral("wav"),
        QStringLiteral("xls"),  QStringLiteral("xlsx"), QStringLiteral("xz"),
        QStringLiteral("zip")};
    return kinds.contains(suffix);
}

} // namespace

std::optional<ClockReading> captureTime(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (holdsNoCaptureTime(suffix))
        return std::nullopt;
    return isQuickTime(suffix) ? quickTimeTime(path) : imageTime(path);
}

} // namespace corvane
