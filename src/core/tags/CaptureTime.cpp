#include "tags/CaptureTime.h"

#include "common/NameBytes.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <exiv2/exiv2.hpp>

#include <mutex>

namespace corvane {

namespace {

// "2026:12:05 14:03:59", as Exif writes it; a camera without a clock writes blanks or zeros.
std::optional<QDateTime> exifTime(const std::string &text)
{
    const QDateTime time = QDateTime::fromString(QString::fromStdString(text).trimmed(),
                                                 QStringLiteral("yyyy:MM:dd HH:mm:ss"));
    if (!time.isValid())
        return std::nullopt;
    return time;
}

std::optional<QDateTime> imageTime(const QString &path)
{
    static std::once_flag quiet;
    // The library reports oddities of the files it reads on the terminal; a missing date is
    // not worth a line there.
    std::call_once(quiet, [] { Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute); });
    try {
        auto image = Exiv2::ImageFactory::open(nameToBytes(path).toStdString());
        image->readMetadata();
        const Exiv2::ExifData &exif = image->exifData();
        for (const char *key : {"Exif.Photo.DateTimeOriginal", "Exif.Photo.DateTimeDigitized"}) {
            const auto found = exif.findKey(Exiv2::ExifKey(key));
            if (found == exif.end())
                continue;
            if (auto time = exifTime(found->toString()))
                return time;
        }
    } catch (const std::exception &) {
        // Not an image the library knows, or unreadable: no capture time.
    }
    return std::nullopt;
}

constexpr qint64 kSecondsFrom1904To1970 = 2082844800;
constexpr int kMaxAtoms = 4096;

// The creation time of the movie header ("moov" > "mvhd"): seconds since 1904 in UTC.
std::optional<QDateTime> quickTimeTime(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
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
            return QDateTime::fromSecsSinceEpoch(seconds - kSecondsFrom1904To1970, Qt::UTC)
                .toLocalTime();
        }
        at += size;
    }
    return std::nullopt;
}

bool isQuickTime(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("mov") || suffix == QLatin1String("mp4") ||
           suffix == QLatin1String("m4v") || suffix == QLatin1String("3gp");
}

} // namespace

std::optional<QDateTime> captureTime(const QString &path)
{
    return isQuickTime(path) ? quickTimeTime(path) : imageTime(path);
}

} // namespace corvane
