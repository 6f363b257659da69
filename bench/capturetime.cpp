// Capture times of generated photos (JPEGs and phones' HEIC files) read through the system's
// reader (captureTime, which also serves raw formats, sidecars and movies and falls back between
// Exif keys), beside a bare exiv2 loop reading DateTimeOriginal from the same files. Rounds
// alternate which runs first; the figure to compare is the ratio.
// Then the whole-folder preview of a mixed folder (the photos, CR3 files, movies and files
// without metadata) by corvane-cli, naming every file by its capture time, beside one run of
// "exiftool -DateTimeOriginal -r" over the same folder, when both programs are at hand (exiftool
// is Debian's libimage-exiftool-perl).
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

QByteArray clockText(int i)
{
    return QStringLiteral("2026:12:05 %1:%2:%3")
        .arg(i / 3600 % 24, 2, 10, QLatin1Char('0'))
        .arg(i / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(i % 60, 2, 10, QLatin1Char('0'))
        .toLatin1();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// One run of a program to its end, in seconds; negative when it did not run cleanly.
double runProgram(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    const auto start = Timer::now();
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return seconds(start);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int jpegs = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int heics = argc > 2 ? std::atoi(argv[2]) : 200;
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 7;
    const QString cli = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString();
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    Exiv2::enableBMFF(true);

    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < jpegs + heics; ++i) {
        const bool heic = i >= jpegs;
        const std::vector<test::ExifText> fields = {{test::kDateTimeOriginal, clockText(i)}};
        // Some pictures come with a body, as real ones do, so the reader must skip it.
        QByteArray bytes = heic ? test::heifWithExif(fields) : test::jpegWithExif(fields);
        if (i % 4 == 0 && heic)
            bytes += test::fixture::box("skip", QByteArray(64 * 1024, '\x55'));
        else if (i % 4 == 0)
            bytes.insert(bytes.size() - 2, QByteArray(64 * 1024, '\x55'));
        const QString path = dir.filePath(
            QStringLiteral("IMG_%1.%2").arg(i, 5, 10, QLatin1Char('0')).arg(heic ? "HEIC" : "jpg"));
        if (!writeFile(path, bytes))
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
    const int count = jpegs + heics;
    const double s = median(system);
    const double b = median(bare);
    std::printf("capture times of %d JPEG and %d HEIC files (median of %d rounds)\n", jpegs, heics,
                rounds);
    std::printf("  captureTime:          %8.2f ms  %6.1f us/file\n", s * 1e3, s * 1e6 / count);
    std::printf("  bare exiv2 loop:      %8.2f ms  %6.1f us/file\n", b * 1e3, b * 1e6 / count);
    std::printf("  ratio captureTime / bare exiv2: %.2f (target: at most 1.5)\n", s / b);

    // The mixed folder: the photos above, raw files, movies and files without metadata.
    for (int i = 0; i < count / 10; ++i) {
        const QString n = QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
        const std::vector<test::ExifText> fields = {{test::kDateTimeOriginal, clockText(i)}};
        if (!writeFile(dir.filePath(QStringLiteral("RAW_%1.CR3").arg(n)),
                       test::cr3WithExif(fields)) ||
            !writeFile(dir.filePath(QStringLiteral("MVI_%1.MOV").arg(n)),
                       test::quickTimeWithCreation(1796000000 + i)) ||
            !writeFile(dir.filePath(QStringLiteral("notes_%1.txt").arg(n)), "no metadata"))
            return 1;
    }
    const QString exiftool = QStandardPaths::findExecutable(QStringLiteral("exiftool"));
    if (exiftool.isEmpty() || cli.isEmpty()) {
        std::printf("  whole-folder preview: exiftool or corvane-cli not at hand, not compared\n");
        return 0;
    }
    const QStringList preview = {QStringLiteral("preview"),
                                 QStringLiteral("--method"),
                                 QStringLiteral("date"),
                                 QStringLiteral("--source"),
                                 QStringLiteral("taken"),
                                 QStringLiteral("--missing"),
                                 QStringLiteral("use-modified"),
                                 QStringLiteral("--time"),
                                 QStringLiteral("hhnnss"),
                                 QStringLiteral("--recurse"),
                                 dir.path()};
    const QStringList reference = {QStringLiteral("-DateTimeOriginal"), QStringLiteral("-r"),
                                   dir.path()};
    std::vector<double> ours;
    std::vector<double> theirs;
    for (int round = 0; round < std::max(3, rounds / 2); ++round) {
        const bool oursFirst = round % 2 == 0;
        const double first =
            runProgram(oursFirst ? cli : exiftool, oursFirst ? preview : reference);
        const double second =
            runProgram(oursFirst ? exiftool : cli, oursFirst ? reference : preview);
        if (first < 0 || second < 0) {
            std::fprintf(stderr, "a program did not run\n");
            return 1;
        }
        ours.push_back(oursFirst ? first : second);
        theirs.push_back(oursFirst ? second : first);
    }
    const double o = median(ours);
    const double t = median(theirs);
    const int mixed = count + 3 * (count / 10);
    std::printf("whole-folder preview of a mixed folder of %d files (median of %zu rounds)\n",
                mixed, ours.size());
    std::printf("  corvane-cli preview --source taken: %8.2f ms\n", o * 1e3);
    std::printf("  exiftool -DateTimeOriginal -r:      %8.2f ms\n", t * 1e3);
    std::printf("  ratio corvane-cli / exiftool: %.3f (target: below 0.1)\n", o / t);
    return 0;
}
