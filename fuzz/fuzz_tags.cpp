// Feeds arbitrary bytes as an MP3 file to both tag readers and to writes that follow a read.
// A write that reports success must leave a tag that reads back what was set.

#include "tags/Id3v2Format.h"
#include "tags/Id3v2TagSearch.h"
#include "tags/cMP3ID3v1.h"
#include "tags/cMP3ID3v2.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QString scratchFile()
{
    // tmpfs when there is one: the writes sync their replacement files.
    static const QTemporaryDir dir((QDir(QStringLiteral("/dev/shm")).exists()
                                        ? QStringLiteral("/dev/shm")
                                        : QDir::tempPath()) +
                                   QStringLiteral("/corvane-fuzz-XXXXXX"));
    return dir.filePath(QStringLiteral("input.mp3"));
}

void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_tags: %s\n", what);
        std::abort();
    }
}

// Where the audio starts in a file before the write: behind the tag at its first byte, if any.
qint64 audioStart(const QByteArray &bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    const corvane::id3v2::TagHeaderSearch search = corvane::id3v2::FindTagHeader(buffer);
    if (!search.found() || bytes.size() < corvane::id3v2::kHeaderSize)
        return 0;
    const bool footer = bytes[3] == 4 && (static_cast<uchar>(bytes[5]) & 0x10);
    const qint64 length =
        10 + qint64(corvane::id3v2::decodeSynchsafe(QByteArrayView(bytes).sliced(6, 4))) +
        (footer ? 10 : 0);
    return qMin<qint64>(length, bytes.size());
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = scratchFile();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }
    const quint8 choice = size > 0 ? data[size - 1] : 0;

    corvane::cMP3ID3v2 v2;
    v2.setMP3File(path);
    (void)v2.Comment();
    (void)v2.FrameIds();
    if (const std::optional<QString> first = v2.Frame(1)) {
        if (choice & 16)
            (void)v2.RemoveTag(*first, 1);
        if (choice & 32)
            (void)v2.RemoveFrame(*first);
        if (choice & 64)
            v2.AddTag(*first, QStringLiteral("added"));
    }
    if (choice & 1) {
        v2.setTitle(QStringLiteral("Fuzzed title"));
        v2.setGenre(choice);
        if (choice & 2)
            v2.setComment(QString(choice * 24, QLatin1Char('c')));
        if (choice & 4)
            v2.setArtist(QString::fromUtf8("\xCE\xA9mega"));
        if (v2.UpdateTag()) {
            const QByteArray before(reinterpret_cast<const char *>(data),
                                    static_cast<qsizetype>(size));
            const QByteArray after = contentOf(path);
            check(after.size() >= 10 && after.startsWith("ID3"), "the file starts with the tag");
            const qint64 tagEnd =
                10 + qint64(corvane::id3v2::decodeSynchsafe(QByteArrayView(after).sliced(6, 4)));
            check(after.mid(tagEnd) == before.mid(audioStart(before)), "the audio is unchanged");
            corvane::cMP3ID3v2 again;
            again.setMP3File(path);
            check(again.HasID3v2Tag(), "a written tag is found again");
            check(again.Title() == QStringLiteral("Fuzzed title"), "the title reads back");
            check(again.TagsInFrame(QStringLiteral("TIT2")) == 1, "one title frame");
            if (choice & 4)
                check(again.Artist() == QString::fromUtf8("\xCE\xA9mega"), "the artist reads back");
        }
    }

    corvane::cMP3ID3v1 v1;
    v1.setMP3File(path);
    if (choice & 8) {
        v1.setTitle(QStringLiteral("Fuzzed"));
        v1.setTrack(choice);
        (void)v1.UpdateTag();
        corvane::cMP3ID3v2 after;
        after.setMP3File(path);
    }
    return 0;
}
