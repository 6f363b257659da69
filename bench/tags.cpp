// Reading and writing the tags of many small MP3 files through the tag classes, beside TagLib
// doing the same work on identical copies in the same run. Rounds alternate which side runs
// first; the figures to compare are the ratios. A growing write is also shown beside the floor
// of a safe rewrite, and the part of it that keeps the file's owner, mode and attributes
// beside the whole write.
#include "execution/BatchFile.h"
#include "execution/TagWriteGroup.h"
#include "history/TagBatch.h"
#include "tags/KeptAttributes.h"
#include "tags/TagFieldUpdate.h"
#include "tags/cMP3ID3v1.h"
#include "tags/cMP3ID3v2.h"

#include "BenchTiming.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <taglib/commentsframe.h>
#include <taglib/id3v1tag.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace corvane;
using bench::median;
using bench::Timer;

namespace {

QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 3; i >= 0; --i, v >>= 8)
        b[i] = static_cast<char>(v & 0xFF);
    return b;
}

QByteArray frame(const QByteArray &id, const QByteArray &data)
{
    return id + be32(static_cast<quint32>(data.size())) + QByteArray(2, '\0') + data;
}

// A typical small file: an ID3v2.3 tag with the usual frames and some padding, a few audio
// frames, and an ID3v1 tag at the end.
QByteArray sampleFile(int i)
{
    const QByteArray n = QByteArray::number(i);
    const QByteArray body =
        frame("TIT2", QByteArray(1, '\0') + "Title " + n) +
        frame("TPE1", QByteArray("\0Artist", 7)) + frame("TALB", QByteArray("\0Album", 6)) +
        frame("TYER", QByteArray("\0"
                                 "2004",
                                 5)) +
        frame("TRCK", QByteArray(1, '\0') + n) + frame("TCON", QByteArray("\0(17)Rock", 9)) +
        frame("COMM", QByteArray("\0eng\0A comment", 14));
    const int padding = 1024;
    const quint32 size = static_cast<quint32>(body.size() + padding);
    QByteArray tag = QByteArray("ID3\x03\0\0", 6);
    for (int shift : {21, 14, 7, 0})
        tag += static_cast<char>((size >> shift) & 0x7F);
    tag += body + QByteArray(padding, '\0');

    QByteArray audio;
    for (int f = 0; f < 12; ++f) {
        QByteArray mpeg(417, static_cast<char>(f + i));
        mpeg[0] = '\xFF';
        mpeg[1] = '\xFB';
        mpeg[2] = '\x90';
        mpeg[3] = '\x64';
        audio += mpeg;
    }
    QByteArray v1 = "TAG" + QByteArray(30, 'T') + QByteArray(30, 'A') + QByteArray(30, 'B') +
                    "2004" + QByteArray(28, 'C') + QByteArray("\0\x01\x11", 3);
    return tag + audio + v1;
}

std::vector<std::string> makeFiles(const QString &folder, int count, qint64 audioBytes = 0)
{
    QDir().mkpath(folder);
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) {
        const QString path = folder + QStringLiteral("/f%1.mp3").arg(i, 5, 10, QLatin1Char('0'));
        QFile file(path);
        QByteArray bytes = sampleFile(i);
        if (audioBytes > 0) {
            // A track of real length: the audio grows, the tags stay.
            QByteArray audio(audioBytes, Qt::Uninitialized);
            for (qint64 b = 0; b < audioBytes; ++b)
                audio[b] = static_cast<char>((b * 131 + i) & 0xFF);
            bytes.insert(bytes.size() - 128, audio);
        }
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            std::exit(1);
        }
        paths.push_back(QFile::encodeName(path).toStdString());
    }
    return paths;
}

double microsPerFile(const std::vector<std::string> &paths,
                     const std::function<bool(const std::string &)> &work)
{
    const auto start = Timer::now();
    for (const std::string &path : paths) {
        if (!work(path)) {
            std::fprintf(stderr, "failed on %s\n", path.c_str());
            std::exit(1);
        }
    }
    const std::chrono::duration<double, std::micro> elapsed = Timer::now() - start;
    return elapsed.count() / static_cast<double>(paths.size());
}

bool oursRead(const std::string &path)
{
    const QString name = QFile::decodeName(path.c_str());
    cMP3ID3v1 v1;
    v1.setMP3File(name);
    cMP3ID3v2 v2;
    v2.setMP3File(name);
    return v1.HasID3v1Tag() && !v2.Title().isEmpty();
}

bool tagLibRead(const std::string &path)
{
    TagLib::MPEG::File file(path.c_str(), false);
    return file.ID3v1Tag() && file.ID3v2Tag() && !file.ID3v2Tag()->title().isEmpty();
}

bool oursSet(const std::string &path, const QString *title, const QString *comment)
{
    cMP3ID3v2 v2;
    v2.setMP3FileForUpdate(QFile::decodeName(path.c_str()));
    if (title)
        v2.setTitle(*title);
    if (comment)
        v2.setComment(*comment);
    return v2.writeTag().ok();
}

bool tagLibSet(const std::string &path, const QString *title, const QString *comment)
{
    TagLib::MPEG::File file(path.c_str(), false);
    TagLib::ID3v2::Tag *tag = file.ID3v2Tag(true);
    if (title)
        tag->setTitle(TagLib::String(title->toStdWString()));
    if (comment)
        tag->setComment(TagLib::String(comment->toStdWString()));
    return file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripNone, TagLib::ID3v2::v3,
                     TagLib::File::DoNotDuplicate);
}

// The least a safe growing write can cost: the file read once, a ready-made tag and the audio
// written to an unnamed file beside it, flushed to the disk, then named and renamed over the
// original, as an editor's atomic save does. No tag is parsed or built, and nothing checks that
// the name still holds the file read; what the tag classes cost above this is their own.
bool replacementFloor(const std::string &path, const QByteArray &tag, qint64 oldTagLength)
{
    const int source = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (source < 0)
        return false;
    struct stat st = {};
    char file[64 * 1024];
    const ssize_t size = ::fstat(source, &st) == 0 ? ::pread(source, file, sizeof file, 0) : -1;
    const std::string folder = path.substr(0, path.rfind('/'));
    const int out = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    bool ok = size > oldTagLength && out >= 0 && ::fchmod(out, st.st_mode & 07777) == 0 &&
              ::write(out, tag.constData(), static_cast<size_t>(tag.size())) == tag.size() &&
              ::write(out, file + oldTagLength, static_cast<size_t>(size - oldTagLength)) ==
                  size - oldTagLength;
    ::close(source);
    ok = ok && ::fdatasync(out) == 0;
    const std::string temporary = folder + "/.floor.tmp";
    ok = ok && ::linkat(out, "", AT_FDCWD, temporary.c_str(), AT_EMPTY_PATH) == 0;
    if (out >= 0)
        ok = ::close(out) == 0 && ok;
    return ok && ::rename(temporary.c_str(), path.c_str()) == 0;
}

// What keeping the owner, mode and extended attributes costs a replacement file: the same
// call the growing write makes, on a fresh unnamed file beside each original, timed alone.
double keepingMicrosPerFile(const std::vector<std::string> &paths)
{
    std::chrono::duration<double, std::micro> total{0};
    for (const std::string &path : paths) {
        struct stat st = {};
        const std::string folder = path.substr(0, path.rfind('/'));
        const int original = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        // Made with the original's permissions, as the growing write makes its file.
        const int out =
            original < 0 || ::fstat(original, &st) != 0
                ? -1
                : ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, st.st_mode & 0777);
        if (out < 0 || original < 0) {
            std::fprintf(stderr, "cannot prepare %s\n", path.c_str());
            std::exit(1);
        }
        const auto start = Timer::now();
        const Status kept = keepOwnerModeAndAttributes(original, st, out);
        total += Timer::now() - start;
        ::close(out);
        ::close(original);
        if (!kept) {
            std::fprintf(stderr, "failed on %s\n", path.c_str());
            std::exit(1);
        }
    }
    return total.count() / static_cast<double>(paths.size());
}

// Ours and the floor on twin files, a file of each in turn (which goes first alternating), so
// the drift of a shared machine falls on both alike.
std::pair<double, double> pairedMicrosPerFile(const std::vector<std::string> &ours,
                                              const std::vector<std::string> &floors,
                                              const std::function<bool(const std::string &)> &a,
                                              const std::function<bool(const std::string &)> &b)
{
    std::chrono::duration<double, std::micro> first{0};
    std::chrono::duration<double, std::micro> second{0};
    const auto timed = [](const std::function<bool(const std::string &)> &work,
                          const std::string &path, auto &total) {
        const auto start = Timer::now();
        if (!work(path)) {
            std::fprintf(stderr, "failed on %s\n", path.c_str());
            std::exit(1);
        }
        total += Timer::now() - start;
    };
    for (size_t i = 0; i < ours.size(); ++i) {
        if (i % 2 == 0) {
            timed(a, ours[i], first);
            timed(b, floors[i], second);
        } else {
            timed(b, floors[i], second);
            timed(a, ours[i], first);
        }
    }
    const auto n = static_cast<double>(ours.size());
    return {first.count() / n, second.count() / n};
}

// The bytes this process has read so far, by the system's count.
qint64 bytesReadSoFar()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    qint64 value = 0;
    while (io >> key >> value) {
        if (key == "rchar:")
            return value;
    }
    return 0;
}

// One batch of writes as tags set makes it: each file's old tags kept in a history record before
// it is written, its outcome after; or (record empty) the same writes without a history.
bool writeBatch(const std::vector<std::string> &paths, const TagFieldUpdate &fields,
                const QString &record)
{
    BatchFile file;
    std::optional<TagBatchRecorder> recorder;
    if (!record.isEmpty()) {
        if (!file.create(record, BatchFile::Create::New))
            return false;
        recorder.emplace(file, BatchHeader{QStringLiteral("bench"),
                                           QStringLiteral("tags"),
                                           QDateTime::currentDateTime(),
                                           QStringLiteral("command line"),
                                           QString(),
                                           QStringLiteral("ID3V2: title"),
                                           {}});
    }
    std::vector<TagWriteRequest> requests;
    for (const std::string &path : paths)
        requests.push_back({QFile::decodeName(path.c_str()), TagTarget::ID3v2, &fields});
    for (size_t from = 0; from < requests.size();) {
        const std::vector<TagWriteOutcome> outcomes =
            writeTagGroup(std::span(requests).subspan(from), recorder ? &*recorder : nullptr);
        for (const TagWriteOutcome &outcome : outcomes) {
            if (!outcome.status)
                return false;
        }
        from += outcomes.size();
    }
    if (recorder)
        recorder->finish(true);
    return true;
}

// Microseconds and bytes read per file of one batch.
std::pair<double, double> timedBatch(const std::vector<std::string> &paths,
                                     const TagFieldUpdate &fields, const QString &record)
{
    const qint64 readBefore = bytesReadSoFar();
    const auto start = Timer::now();
    if (!writeBatch(paths, fields, record)) {
        std::fprintf(stderr, "a batch failed\n");
        std::exit(1);
    }
    const std::chrono::duration<double, std::micro> elapsed = Timer::now() - start;
    const auto n = static_cast<double>(paths.size());
    return {elapsed.count() / n, static_cast<double>(bytesReadSoFar() - readBefore) / n};
}

struct Row
{
    const char *what;
    std::vector<double> ours;
    std::vector<double> tagLib;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    const QByteArray base = qgetenv("CORVANE_BENCH_DIR");
    QTemporaryDir dir(base.isEmpty()
                          ? QDir::tempPath() + QStringLiteral("/corvane-bench-XXXXXX")
                          : QString::fromLocal8Bit(base) + QStringLiteral("/corvane-bench-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }

    Row read{"read ID3v1 + ID3v2", {}, {}};
    Row inPlace{"set a title (fits in place)", {}, {}};
    Row grow{"grow a 5 KB comment (flushed)", {}, {}};
    const QString comment(5 * 1024, QLatin1Char('c'));
    std::vector<double> floorGrow;
    std::vector<double> pairedGrow;
    std::vector<double> keeping;
    std::vector<double> linkedGrow;
    // The grown tag of the sample files: header and frames padded to 6 KiB, as the class writes.
    const qint64 sampleTagLength = sampleFile(0).indexOf("\xFF\xFB");
    const QByteArray floorTag = QByteArray("ID3\x03\0\0\0\0\x2F\x76", 10) + QByteArray(6134, 'c');
    // A batch kept in the history beside the same batch without it (the "TagLib" side of these
    // rows), and the bytes each file costs it to read: on the small files, and on tracks of 8 MB.
    Row historyInPlace{"history: a title (in place)", {}, {}};
    Row historyGrow{"history: a 5 KB comment", {}, {}};
    Row historyLarge{"history: a title, 8 MB tracks", {}, {}};
    std::vector<double> bytesInPlace;
    std::vector<double> bytesGrow;
    std::vector<double> bytesLarge;
    const int largeCount = qMax(1, count / 100);
    const auto largeRecorded =
        makeFiles(dir.path() + QStringLiteral("/large-recorded"), largeCount, 8 * 1024 * 1024);
    const auto largePlain =
        makeFiles(dir.path() + QStringLiteral("/large-plain"), largeCount, 8 * 1024 * 1024);

    for (int round = 0; round < rounds; ++round) {
        const QString roundDir = dir.path() + QStringLiteral("/r%1").arg(round);
        const auto ourFiles = makeFiles(roundDir + QStringLiteral("/ours"), count);
        const auto floorFiles = makeFiles(roundDir + QStringLiteral("/floor"), count);
        const auto pairedFiles = makeFiles(roundDir + QStringLiteral("/paired"), count);
        const auto tagLibFiles = makeFiles(roundDir + QStringLiteral("/taglib"), count);
        const auto keepFiles = makeFiles(roundDir + QStringLiteral("/keep"), count);
        // Files with a second name elsewhere: their inode is kept, so the new content is
        // written beside them, synced, and copied into them.
        const auto linkedFiles = makeFiles(roundDir + QStringLiteral("/linked"), count / 10);
        QDir().mkpath(roundDir + QStringLiteral("/links"));
        for (const std::string &path : linkedFiles) {
            const std::string link = QFile::encodeName(roundDir).toStdString() + "/links/" +
                                     path.substr(path.rfind('/') + 1);
            if (::link(path.c_str(), link.c_str()) != 0) {
                std::fprintf(stderr, "cannot link %s\n", path.c_str());
                return 1;
            }
        }
        const auto recordedFiles = makeFiles(roundDir + QStringLiteral("/recorded"), count);
        const auto plainFiles = makeFiles(roundDir + QStringLiteral("/plain"), count);
        const bool oursFirst = round % 2 == 0;
        const QString title = QStringLiteral("Title of round %1").arg(round);

        const auto measure = [&](Row &row, const std::function<bool(const std::string &)> &ours,
                                 const std::function<bool(const std::string &)> &theirs) {
            if (oursFirst) {
                row.ours.push_back(microsPerFile(ourFiles, ours));
                row.tagLib.push_back(microsPerFile(tagLibFiles, theirs));
            } else {
                row.tagLib.push_back(microsPerFile(tagLibFiles, theirs));
                row.ours.push_back(microsPerFile(ourFiles, ours));
            }
        };
        measure(read, oursRead, tagLibRead);
        measure(
            inPlace, [&](const std::string &p) { return oursSet(p, &title, nullptr); },
            [&](const std::string &p) { return tagLibSet(p, &title, nullptr); });
        measure(
            grow, [&](const std::string &p) { return oursSet(p, nullptr, &comment); },
            [&](const std::string &p) { return tagLibSet(p, nullptr, &comment); });
        const auto [oursPaired, floorPaired] = pairedMicrosPerFile(
            pairedFiles, floorFiles,
            [&](const std::string &p) { return oursSet(p, nullptr, &comment); },
            [&](const std::string &p) { return replacementFloor(p, floorTag, sampleTagLength); });
        pairedGrow.push_back(oursPaired);
        floorGrow.push_back(floorPaired);
        keeping.push_back(keepingMicrosPerFile(keepFiles));
        const auto recorded = [&](Row &row, const std::vector<std::string> &withHistory,
                                  const std::vector<std::string> &without,
                                  const TagFieldUpdate &fields, std::vector<double> &bytes) {
            static int batches = 0;
            const QString record = roundDir + QStringLiteral("/batch-%1.batch").arg(++batches);
            if (oursFirst) {
                const auto [micros, bytesRead] = timedBatch(withHistory, fields, record);
                row.ours.push_back(micros);
                bytes.push_back(bytesRead);
                row.tagLib.push_back(timedBatch(without, fields, {}).first);
            } else {
                row.tagLib.push_back(timedBatch(without, fields, {}).first);
                const auto [micros, bytesRead] = timedBatch(withHistory, fields, record);
                row.ours.push_back(micros);
                bytes.push_back(bytesRead);
            }
        };
        TagFieldUpdate titleUpdate;
        titleUpdate.title = title;
        TagFieldUpdate commentUpdate;
        commentUpdate.comment = comment;
        recorded(historyInPlace, recordedFiles, plainFiles, titleUpdate, bytesInPlace);
        recorded(historyGrow, recordedFiles, plainFiles, commentUpdate, bytesGrow);
        recorded(historyLarge, largeRecorded, largePlain, titleUpdate, bytesLarge);
        linkedGrow.push_back(microsPerFile(
            linkedFiles, [&](const std::string &p) { return oursSet(p, nullptr, &comment); }));
        QDir(roundDir).removeRecursively();
    }

    std::printf("%d files, %d alternating rounds, median per file\n", count, rounds);
    std::printf("%-30s %12s %12s %12s %10s\n", "work", "ours (us)", "TagLib (us)", "ratio",
                "target");
    const auto print = [](const Row &row, const char *target) {
        const double ours = median(row.ours);
        const double theirs = median(row.tagLib);
        std::printf("%-30s %12.1f %12.1f %11.2fx %10s\n", row.what, ours, theirs, ours / theirs,
                    target);
    };
    print(read, "<= 0.70x");
    print(inPlace, "<= 1.00x");
    // TagLib shifts the audio in place and waits for no disk, so this is no like-for-like figure
    // since the growing write flushes its copy; the floor below is.
    print(grow, "(unflushed)");
    const double floor = median(floorGrow);
    const double paired = median(pairedGrow);
    std::printf("%-30s %12.1f %12s %11s %10s\n", "  the same, file by file", paired, "-", "", "");
    std::printf("%-30s %12.1f %12s %11.2fx %10s\n", "  flushed floor of the rewrite", floor, "-",
                paired / floor, "<= 1.10x");
    const double keep = median(keeping);
    std::printf("%-30s %12.1f %12s %11.1f%% %10s\n", "  keeping owner and attributes", keep, "-",
                100.0 * keep / paired, "< 5% grow");
    const double linked = median(linkedGrow);
    std::printf("%-30s %12.1f %12s %11.2fx %10s\n", "  grow a hard-linked file", linked, "-",
                linked / paired, "(of grow)");

    std::printf("\n%-30s %12s %12s %12s %10s\n", "tags set", "history (us)", "none (us)", "ratio",
                "target");
    print(historyInPlace, "<= 1.10x");
    print(historyGrow, "<= 1.10x");
    print(historyLarge, "-");
    // What a file may cost to read: its tag areas and 128 KiB (two samples of its audio).
    const double tagRegion = static_cast<double>(sampleTagLength + 128);
    std::printf("%-30s %12s %12s %12s %10s\n", "bytes read per file", "history", "limit", "ratio",
                "target");
    const auto printBytes = [tagRegion](const char *what, const std::vector<double> &bytes) {
        const double limit = tagRegion + 128.0 * 1024;
        const double perFile = median(bytes);
        std::printf("%-30s %12.0f %12.0f %11.2fx %10s\n", what, perFile, limit, perFile / limit,
                    "<= 1.00x");
    };
    printBytes("  a title (in place)", bytesInPlace);
    printBytes("  a 5 KB comment", bytesGrow);
    printBytes("  a title, 8 MB tracks", bytesLarge);

    return 0;
}
