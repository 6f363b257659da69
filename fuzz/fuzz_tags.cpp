// Feeds arbitrary bytes as an MP3 file to both tag readers and to writes that follow a read.
// A write that reports success must leave a tag that reads back what was set, and is judged
// by readers that share no code with the writer: every byte behind the old tag's real extent
// (found by a walk of its own below) is still there, unchanged, and every frame TagLib read
// before the write and the write did not set is byte-identical after it.

#include "tags/cMP3ID3v1.h"
#include "tags/cMP3ID3v2.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <taglib/id3v2frame.h>
#include <taglib/id3v2header.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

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

quint32 oracleSynchsafe(const QByteArray &b, qsizetype at)
{
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 7) | (static_cast<uchar>(b[at + i]) & 0x7F);
    return v;
}

quint32 oraclePlain(const QByteArray &b, qsizetype at)
{
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<uchar>(b[at + i]);
    return v;
}

bool oracleFrameId(const QByteArray &b, qsizetype at)
{
    if (at + 4 > b.size())
        return false;
    for (int i = 0; i < 4; ++i) {
        const char c = b[at + i];
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

bool oracleZeros(const QByteArray &b, qsizetype from, qsizetype to)
{
    for (qsizetype i = from; i < to; ++i) {
        if (b[i] != 0)
            return false;
    }
    return true;
}

// How far the tag at the file's first byte really reaches, by a walk that shares nothing with
// the system's reader: the header, the frames with valid identifiers that fit, and padding
// that is zeros up to the declared end (then a version 4 footer). Where the walk does not end
// cleanly, only the bytes up to the last whole frame count as tag: whatever follows may be
// audio that a declared size wrongly claims.
struct TagExtent
{
    qint64 end = 0;
    // A version 4 frame whose size reads differently as synchsafe and as a plain number:
    // readers guess between the two by what follows the frame, and what follows changes with
    // any write, so such a tag is judged by its bytes alone.
    bool sizesAmbiguous = false;
    // Frames TagLib cannot show as they are: an encoding byte that names no encoding (TagLib
    // guesses one, differently with what stands around the frame), or format flags
    // (compression, encryption, grouping, unsynchronisation), which TagLib undoes before it
    // renders the frame, or reads past the frame's end when they do not fit its size.
    QSet<QByteArray> unjudgeable;
    // The identifiers as they stand in the file. TagLib renames some frames as it reads them
    // (a date frame of one version becomes that of another), and what it shows under a new
    // identifier cannot be matched with what the write set.
    QSet<QByteArray> ids;
};

TagExtent realTagExtent(const QByteArray &file)
{
    TagExtent result;
    const auto ending = [&result](qint64 end) {
        result.end = end;
        return result;
    };
    if (file.size() < 10 || !file.startsWith("ID3"))
        return ending(0);
    const int version = file[3];
    const auto flags = static_cast<uchar>(file[5]);
    const qint64 declaredEnd = 10 + qint64(oracleSynchsafe(file, 6));
    const qsizetype end = static_cast<qsizetype>(qMin<qint64>(declaredEnd, file.size()));
    if (version != 3 && version != 4)
        return ending(10);
    // An unsynchronised version 3 tag is walked only to see whether it is clean.
    QByteArray body = file.left(end);
    if (version == 3 && (flags & 0x80)) {
        QByteArray plain = body.left(10);
        // The scheme covers what follows the header only: a zero behind a 0xFF of the header
        // itself stays.
        for (qsizetype i = 10; i < body.size(); ++i) {
            if (!(body[i] == 0 && i > 10 && static_cast<uchar>(body[i - 1]) == 0xFF))
                plain += body[i];
        }
        body = plain;
    }
    qsizetype at = 10;
    if (flags & 0x40) {
        if (body.size() < 14)
            return ending(10);
        at += version == 3 ? 4 + qsizetype(oraclePlain(body, 10))
                           : qsizetype(oracleSynchsafe(body, 10));
        if (at > body.size())
            return ending(10);
    }
    bool clean = false;
    qsizetype lastWhole = at;
    while (true) {
        if (at == body.size() || oracleZeros(body, at, body.size())) {
            clean = true;
            break;
        }
        if (at + 10 > body.size() || !oracleFrameId(body, at))
            break;
        qint64 size = version == 3 ? oraclePlain(body, at + 4) : oracleSynchsafe(body, at + 4);
        if (version == 4) {
            // Many taggers wrote plain sizes into version 4 tags; readers take whichever size
            // leads to the next frame or to padding.
            const qint64 plain = oraclePlain(body, at + 4);
            result.sizesAmbiguous = result.sizesAmbiguous || plain != size;
            const auto leadsOn = [&](qint64 s) {
                const qint64 next = at + 10 + s;
                return next <= body.size() &&
                       (next == body.size() || oracleFrameId(body, next) ||
                        oracleZeros(body, next, qMin<qint64>(next + 4, body.size())));
            };
            if (!leadsOn(size) && leadsOn(plain))
                size = plain;
        }
        if (at + 10 + size > body.size())
            break;
        const QByteArray id = body.mid(at, 4);
        result.ids.insert(id);
        const bool encoded =
            id.startsWith('T') || id == "WXXX" || id == "COMM" || id == "USLT" || id == "APIC";
        const bool formatFlags = static_cast<uchar>(body[at + 9]) != 0;
        if (formatFlags || (encoded && size > 0 && static_cast<uchar>(body[at + 10]) > 3))
            result.unjudgeable.insert(id);
        at += 10 + static_cast<qsizetype>(size);
        lastWhole = at;
    }
    const bool unsynchronised = body.size() != end;
    if (!clean)
        return ending(unsynchronised ? 10 : lastWhole);
    const bool footer = version == 4 && (flags & 0x10);
    if (footer && file.mid(declaredEnd, 3) == "3DI")
        return ending(declaredEnd + 10);
    return ending(end);
}

// Each frame TagLib reads, rendered by TagLib, by identifier in file order.
QMap<QByteArray, QList<QByteArray>> tagLibFrames(const QString &path)
{
    QMap<QByteArray, QList<QByteArray>> frames;
    TagLib::MPEG::File file(QFile::encodeName(path).constData(), false);
    if (!file.isValid() || !file.hasID3v2Tag())
        return frames;
    for (const TagLib::ID3v2::Frame *frame : file.ID3v2Tag()->frameList()) {
        // TagLib cannot read what a compressed or encrypted frame holds, and reads past its end
        // when its sizes do not agree; the writer keeps such frames byte for byte without
        // reading them, which no TagLib view can judge.
        const TagLib::ByteVector bytes = frame->render();
        if (bytes.size() >= 10 && (static_cast<uchar>(bytes[9]) & 0x0C))
            continue;
        const TagLib::ByteVector id = frame->frameID();
        frames[QByteArray(id.data(), static_cast<qsizetype>(id.size()))].append(
            QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    }
    return frames;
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

    const QByteArray before(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const quint8 choiceBits = choice;
    // Only what the oracle needs is read before the write, and only when a write follows.
    const bool writes = choiceBits & 1;
    const TagExtent extent = writes ? realTagExtent(before) : TagExtent();
    // A tag TagLib finds further into the file is not the one a write replaces; the byte check
    // covers it, as it lies wholly behind the real extent.
    const QMap<QByteArray, QList<QByteArray>> framesBefore =
        writes && before.startsWith("ID3") && !extent.sizesAmbiguous
            ? tagLibFrames(path)
            : QMap<QByteArray, QList<QByteArray>>();

    // A write is assigned as the program's tag writes assign their files, kept open for it.
    corvane::cMP3ID3v2 v2;
    if (writes)
        v2.setMP3FileForUpdate(path);
    else
        v2.setMP3File(path);
    QSet<QByteArray> setIds{"TIT2", "TCON"};
    (void)v2.Comment();
    (void)v2.FrameIds();
    if (const std::optional<QString> first = v2.Frame(1)) {
        if (choice & (16 | 32 | 64))
            setIds.insert(first->toLatin1());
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
        if (choice & 2) {
            v2.setComment(QString(choice * 24, QLatin1Char('c')));
            setIds.insert("COMM");
        }
        if (choice & 4) {
            v2.setArtist(QString::fromUtf8("\xCE\xA9mega"));
            setIds.insert("TPE1");
        }
        if (v2.UpdateTag()) {
            const QByteArray after = contentOf(path);
            check(after.size() >= 10 && after.startsWith("ID3"), "the file starts with the tag");
            check(after.endsWith(before.mid(extent.end)),
                  "every byte behind the old tag's real extent is unchanged");
            const QMap<QByteArray, QList<QByteArray>> framesAfter = tagLibFrames(path);
            for (auto it = framesBefore.cbegin(); it != framesBefore.cend(); ++it) {
                // Identifiers holding "ID3" are never written back, by the rules of the tag.
                if (setIds.contains(it.key()) || it.key().contains("ID3") ||
                    extent.unjudgeable.contains(it.key()) || !extent.ids.contains(it.key()))
                    continue;
                // In their order; TagLib may find more after the write than it read before
                // (it misses a last frame that ends exactly where a footer starts, for one).
                const QList<QByteArray> now = framesAfter.value(it.key());
                qsizetype found = 0;
                for (const QByteArray &frame : now) {
                    if (found < it.value().size() && frame == it.value()[found])
                        ++found;
                }
                check(found == it.value().size(),
                      "every frame TagLib read and the write did not set is unchanged");
            }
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
