// Capture times of many generated photos read through the system's reader (captureTime, which
// also serves MOV/MP4 and falls back between Exif keys), beside a bare exiv2 loop reading
// DateTimeOriginal from the same files. Rounds alternate which runs first; the figure to
// compare is the ratio. With "exiftool" on the PATH, one run of
// "exiftool -fast2 -DateTimeOriginal" over the same folder is timed as well.
#include "tags/CaptureTime.h"
#include "MediaFixtures.h"

#include "BenchTiming.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <exiv2/exiv2.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace corvane;
using bench::median;
using bench::seconds;
using bench::Timer;

namespace {

double systemReader(const QStringList &paths)
{
    const auto start = Timer::now();
    int found = 0;
    for (const QString &path : paths)
        found += captureTime(path) ? 1 : 0;
    const double elapsed = seconds(start);
    if (found != paths.size()) {
        std::fprintf(stderr, "capture times missing: %d of %lld\n", found,
                     static_cast<long long>(paths.size()));
        std::exit(1);
    }
    return elapsed;
}

double bareExiv2(const QStringList &paths)
{
    const auto start = Timer::now();
    int found = 0;
    for (const QString &path : paths) {
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        image->readMetadata();
        const auto it = image->exifData().findKey(Exiv2::ExifKey("Exif.Photo.DateTimeOriginal"));
        found += it != image->exifData().end() ? 1 : 0;
    }
    const double elapsed = seconds(start);
    if (found != paths.size())
        std::exit(1);
    return elapsed;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 7;
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);

    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QByteArray time = QStringLiteral("2026:12:05 %1:%2:%3")
                                    .arg(i / 3600 % 24, 2, 10, QLatin1Char('0'))
                                    .arg(i / 60 % 60, 2, 10, QLatin1Char('0'))
                                    .arg(i % 60, 2, 10, QLatin1Char('0'))
                                    .toLatin1();
        // Some pictures come with a body, as real ones do, so the reader must skip it.
        QByteArray bytes = test::jpegWithExifTime(time);
        if (i % 4 == 0)
            bytes.insert(bytes.size() - 2, QByteArray(64 * 1024, '\x55'));
        const QString path =
            dir.filePath(QStringLiteral("IMG_%1.jpg").arg(i, 5, 10, QLatin1Char('0')));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
        paths << path;
    }

    std::vector<double> system;
    std::vector<double> bare;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            system.push_back(systemReader(paths));
            bare.push_back(bareExiv2(paths));
        } else {
            bare.push_back(bareExiv2(paths));
            system.push_back(systemReader(paths));
        }
    }
    const double s = median(system);
    const double b = median(bare);
    std::printf("capture times of %d JPEG files (median of %d rounds)\n", count, rounds);
    std::printf("  captureTime:          %8.2f ms  %6.1f us/file\n", s * 1e3, s * 1e6 / count);
    std::printf("  bare exiv2 loop:      %8.2f ms  %6.1f us/file\n", b * 1e3, b * 1e6 / count);
    std::printf("  ratio captureTime / bare exiv2: %.2f (target: at most 1.5)\n", s / b);

    const QString exiftool = QStandardPaths::findExecutable(QStringLiteral("exiftool"));
    if (exiftool.isEmpty()) {
        std::printf("  exiftool: not installed, not compared\n");
        return 0;
    }
    QProcess process;
    const auto start = Timer::now();
    process.start(exiftool, {QStringLiteral("-fast2"), QStringLiteral("-DateTimeOriginal"),
                             QStringLiteral("-q"), dir.path()});
    process.waitForFinished(-1);
    const double e = seconds(start);
    std::printf("  exiftool -fast2:      %8.2f ms  %6.1f us/file\n", e * 1e3, e * 1e6 / count);
    std::printf("  ratio captureTime / exiftool: %.2f (target: below 1)\n", s / e);
    return 0;
}
