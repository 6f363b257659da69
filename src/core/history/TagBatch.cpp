#include "history/TagBatch.h"

#include "common/JsonObject.h"
#include "common/NameBytes.h"
#include "common/StepHook.h"
#include "tags/Id3v2Format.h"
#include "tags/ReplacementFile.h"
#include "tags/TagFile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

#define XXH_STATIC_LINKING_ONLY
#include <xxhash.h>

namespace corvane {

namespace {

constexpr qint64 kChunk = 1 << 20;
// Two samples of 60 KiB: with the tag read before and after the write and the write's own search
// for the tag header, a file costs at most its tag areas and 128 KiB to read.
constexpr qint64 kSample = 60 * 1024;

QByteArray checksum(const TagFile &file, qint64 from, qint64 length)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (qint64 at = from; at < from + length;) {
        const QByteArray chunk = file.read(at, qMin(kChunk, from + length - at));
        if (chunk.isEmpty())
            break;
        hash.addData(chunk);
        at += chunk.size();
    }
    return hash.result().toHex();
}

// A checksum that tells a changed file from the one a batch left (not one that withstands an
// attacker): xxHash's 128 bits, at many times the speed of a cryptographic hash.
class QuickChecksum
{
public:
    QuickChecksum()
    {
        XXH3_INITSTATE(&m_state);
        XXH3_128bits_reset(&m_state);
    }
    void addData(QByteArrayView bytes)
    {
        XXH3_128bits_update(&m_state, bytes.data(), size_t(bytes.size()));
    }
    QByteArray result() const
    {
        XXH128_canonical_t canonical;
        XXH128_canonicalFromHash(&canonical, XXH3_128bits_digest(&m_state));
        return QByteArray(reinterpret_cast<const char *>(canonical.digest), sizeof canonical.digest)
            .toHex();
    }

private:
    // On the stack: a checksum per file costs no allocation.
    XXH3_state_t m_state;
};

// The audio's length, its first and its last sample (all of it when shorter; the first comes with
// the read of the tag): a new encoding, a cut or an edit near either end changes them; the file's
// times tell of the rest.
QByteArray samplesChecksum(const TagFile &file, qint64 from, qint64 length, QByteArrayView head)
{
    QuickChecksum hash;
    hash.addData(QByteArray::number(length));
    const qint64 first = qBound<qint64>(0, head.size() - from, length);
    hash.addData(head.sliced(from, first));
    const qint64 last = qMin(kSample, length - first);
    if (last > 0)
        hash.addData(file.read(from + length - last, last));
    return hash.result().toHex();
}

// The length of the ID3v2 area a header announces (with a v2.4 footer), 0 without one.
qint64 announcedTagLength(QByteArrayView head)
{
    if (head.size() < 10 || !head.startsWith("ID3"))
        return 0;
    qint64 length = 10 + id3v2::decodeSynchsafe(head.sliced(6, 4));
    // Only version 4 has a footer; in a v2.3 tag the same flag means nothing.
    if (head[3] == 4 && (head[5] & 0x10))
        length += 10;
    return length;
}

// hint: how long the tag is likely to be (the length it had before a write), so one read
// usually brings it whole. read, when given, gets every byte read, from the first on.
Status readAreas(const TagFile &file, TagAreas &areas, AudioCheck check, qint64 hint = 0,
                 QByteArray *read = nullptr)
{
    const qint64 size = file.size();
    areas = {};
    // One read for the header, the tag and the first sample of the audio, in most files; a small
    // file is read whole at once, its ID3v1 tail with it.
    const qint64 first =
        check != AudioCheck::None || size <= kSample ? kSample : qMax<qint64>(hint, 10);
    QByteArray head = file.read(0, first);
    qint64 length = announcedTagLength(head);
    if (length > 0) {
        length = qMin(length, size);
        // A tag longer than the read: the rest of it (and a whole sample behind it).
        const qint64 wanted = check == AudioCheck::None ? length : length + kSample;
        if (wanted > head.size() && head.size() < size)
            head += file.read(head.size(), wanted - head.size());
    }
    areas.id3v2 = head.first(qMin<qsizetype>(length, head.size()));
    if (size - qint64(areas.id3v2.size()) >= 128) {
        const QByteArray tail =
            head.size() >= size ? head.sliced(size - 128) : file.read(size - 128, 128);
        if (tail.startsWith("TAG"))
            areas.id3v1 = tail;
    }
    areas.audioStart = areas.id3v2.size();
    areas.audioLength = size - areas.id3v2.size() - areas.id3v1.size();
    if (read)
        *read = head;
    if (check == AudioCheck::None)
        return Status::success();
    areas.audioSamples = samplesChecksum(file, areas.audioStart, areas.audioLength, head);
    if (check == AudioCheck::Whole)
        areas.audioChecksum = checksum(file, areas.audioStart, areas.audioLength);
    return Status::success();
}

qint64 nanoseconds(const struct timespec &time)
{
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

FileState stateAt(const QJsonObject &line)
{
    FileState state;
    if (!line.contains(QLatin1String("size")))
        return state;
    state.size = line.value(QLatin1String("size")).toInteger();
    state.modified = line.value(QLatin1String("mtime")).toInteger();
    state.changed = line.value(QLatin1String("ctime")).toInteger();
    return state;
}

JsonObject &addState(JsonObject &line, const FileState &state)
{
    return line.add(u"size", state.size).add(u"mtime", state.modified).add(u"ctime", state.changed);
}

QString timeText(const QDateTime &time)
{
    return isoTimeText(time.toSecsSinceEpoch(), time.offsetFromUtc());
}

// The file's own name, links resolved, as a replacement of it is named beside it.
QString ownName(const QString &path, const QDir &workingFolder)
{
    char *resolved = ::realpath(nameToBytes(path).constData(), nullptr);
    if (!resolved)
        return workingFolder.absoluteFilePath(path);
    const QString name = nameFromBytes(resolved, qsizetype(std::strlen(resolved)));
    std::free(resolved);
    return name;
}

// The marks of the copies a write and an undo of file n of a batch make beside it.
QString writeMark(const QString &batchId, qint64 n)
{
    return QStringLiteral("corvane-%1-%2").arg(batchId).arg(n);
}

QString undoMark(const QString &batchId, qint64 n)
{
    return QStringLiteral("corvane-%1-undo-%2").arg(batchId).arg(n);
}

} // namespace

QString tagBatchWhat(const QString &version, const QStringList &fields)
{
    return fields.isEmpty() ? version
                            : version + QStringLiteral(": ") + fields.join(QStringLiteral(", "));
}

QString tagBatchFolder(const QStringList &files)
{
    QStringList shared;
    bool first = true;
    for (const QString &file : files) {
        QStringList parts = QFileInfo(file).absolutePath().split(QLatin1Char('/'));
        if (first) {
            shared = std::move(parts);
            first = false;
            continue;
        }
        qsizetype same = 0;
        while (same < shared.size() && same < parts.size() && shared[same] == parts[same])
            ++same;
        shared.resize(same);
    }
    const QString folder = shared.join(QLatin1Char('/'));
    return folder.isEmpty() && !first ? QStringLiteral("/") : folder;
}

Status readTagAreas(const QString &path, TagAreas &areas, AudioCheck check)
{
    TagFile file;
    if (const Status opened = file.open(path, TagFile::Access::Read); !opened.ok())
        return opened;
    return readAreas(file, areas, check);
}

QByteArray tagAreasChecksum(const TagAreas &areas)
{
    QuickChecksum hash;
    hash.addData(QByteArray::number(areas.id3v2.size()));
    hash.addData(areas.id3v2);
    hash.addData(areas.id3v1);
    return hash.result().toHex();
}

FileState fileStateOf(const struct stat &info)
{
    return {qint64(info.st_size), nanoseconds(info.st_mtim), nanoseconds(info.st_ctim)};
}

TagBatchRecorder::TagBatchRecorder(BatchFile &file, BatchHeader header)
    : m_file(file), m_header(std::move(header)), m_workingFolder(QDir::current())
{
    m_header.kind = QStringLiteral("tags");
    m_file.append(batchHeaderLine(m_header, 0));
    // On its way to the disk, as the lines after it go there now and then; no wait here,
    // which would cost more than a batch of small in-place writes.
    m_file.startSync();
    // What an earlier write or undo left when it was killed goes before this one begins.
    if (m_file.isOpen())
        TagBatch::settleLeftoversIn(History::list(0, QFileInfo(m_file.path()).absolutePath()));
}

Result<TagWriteEntry> TagBatchRecorder::before(const QString &path, const TagFile &file)
{
    TagWriteEntry entry;
    TagAreas areas;
    if (const Status read = readAreas(file, areas, AudioCheck::Samples, 0, &entry.head); !read)
        return Result<TagWriteEntry>::failure(read.error());
    entry.number = ++m_files;
    entry.mark = writeMark(m_header.id, entry.number);
    m_oldId3v1.insert(entry.number, areas.id3v1);
    // Kept absolute: an undo may run from another working folder than the write. The copy a
    // growing write makes goes beside the file the write opened. The old tags go in as base64,
    // which needs no escaping.
    const QString absolute = m_workingFolder.absoluteFilePath(path);
    const QString opened =
        file.path() == path ? absolute : m_workingFolder.absoluteFilePath(file.path());
    // Written as UTF-8 straight into the group's lines: a line holds the old tags.
    JsonLine(m_lines)
        .add("file", entry.number)
        .add("path", absolute)
        .add("dev", qint64(file.info().st_dev))
        .add("ino", qint64(file.info().st_ino))
        .addAscii("id3v2", areas.id3v2.toBase64())
        .addAscii("id3v1", areas.id3v1.toBase64())
        .addAscii("samples", areas.audioSamples)
        .add("temporary", nameFromBytes(ReplacementFile::temporaryPath(opened, entry.mark)))
        .end();
    return Result<TagWriteEntry>::success(std::move(entry));
}

Status TagBatchRecorder::keep()
{
    if (m_lines.isEmpty())
        return m_file.status();
    // One write for the group, whatever its size.
    m_file.appendLines(m_lines);
    m_lines.clear();
    m_file.flush();
    m_file.syncNowAndThen();
    if (!m_file.status().ok())
        return Status::failure(QStringLiteral("The old tags could not be kept in the history: ") +
                               m_file.status().error());
    passStep("record kept");
    return Status::success();
}

namespace {

// The tag areas a write left, from what the writer knows of them; nothing when that is not
// the whole area a later read finds (a tag whose header announces a footer).
std::optional<TagAreas> areasLeft(const TagWriteOutcome &outcome, const QByteArray &oldId3v1)
{
    if (!outcome.left || announcedTagLength(outcome.left->id3v2) != outcome.left->id3v2.size())
        return std::nullopt;
    TagAreas areas;
    areas.id3v2 = outcome.left->id3v2;
    areas.id3v1 = oldId3v1;
    return areas;
}

} // namespace

Status TagBatchRecorder::after(const TagWriteEntry &entry, const QString &path,
                               const TagWriteOutcome &outcome)
{

    const QByteArray oldId3v1 = m_oldId3v1.take(entry.number);
    // A file half written (one tag of two) is undone like a whole one.
    if (outcome.changed) {
        ++m_done;
        // What the write left, so the undo knows the file again without reading its audio:
        // the writer tells it, or the tag areas are read back (a few KiB), never the audio.
        JsonLine done(m_lines);
        done.add("done", entry.number);
        const auto addState = [&done](const FileState &state) {
            done.add("size", state.size).add("mtime", state.modified).add("ctime", state.changed);
        };
        if (const std::optional<TagAreas> left = areasLeft(outcome, oldId3v1)) {
            done.add("ino", qint64(outcome.left->info.st_ino));
            addState(fileStateOf(outcome.left->info));
            done.addAscii("tags", tagAreasChecksum(*left));
        } else {
            done.add("ino", qint64(identityOf(path).inode));
            TagFile file;
            TagAreas areas;
            if (file.open(path, TagFile::Access::Read).ok() &&
                readAreas(file, areas, AudioCheck::None, announcedTagLength(entry.head)).ok()) {
                addState(fileStateOf(file.info()));
                done.addAscii("tags", tagAreasChecksum(areas));
            }
        }
        done.end();
    } else {
        ++m_failed;
        JsonLine(m_lines).add("failed", entry.number).add("error", outcome.status.error()).end();
    }
    return m_file.status().ok() ? Status::success()
                                : Status::failure(QStringLiteral("The history could not keep "
                                                                 "the outcome: ") +
                                                  m_file.status().error());
}

void TagBatchRecorder::finish(bool completed)
{
    if (m_finished)
        return;
    m_finished = true;
    m_file.appendLines(std::exchange(m_lines, {}));
    m_file.append(JsonObject()
                      .add(u"end", completed ? u"done" : u"stopped")
                      .add(u"done", m_done)
                      .add(u"failed", m_failed)
                      .add(u"time", timeText(QDateTime::currentDateTime()))
                      .text());
    (void)m_file.close();
}

namespace TagBatch {

Batch fromLines(const std::vector<QJsonObject> &lines)
{
    Batch batch;
    if (lines.empty())
        return batch;
    batch.header = batchHeaderFrom(lines.front());
    const auto entryAt = [&batch](const QJsonValue &value) -> Entry * {
        const qint64 n = qint64(value.toDouble());
        if (n < 1 || n > qint64(batch.entries.size()))
            return nullptr;
        return &batch.entries[size_t(n - 1)];
    };
    for (size_t l = 1; l < lines.size(); ++l) {
        const QJsonObject &line = lines[l];
        if (line.contains(QLatin1String("end"))) {
            batch.ended = true;
        } else if (line.contains(QLatin1String("file"))) {
            Entry entry;
            entry.path = line.value(QLatin1String("path")).toString();
            entry.before = {quint64(line.value(QLatin1String("dev")).toDouble()),
                            quint64(line.value(QLatin1String("ino")).toDouble())};
            entry.after = entry.before;
            entry.id3v2 =
                QByteArray::fromBase64(line.value(QLatin1String("id3v2")).toString().toLatin1());
            entry.id3v1 =
                QByteArray::fromBase64(line.value(QLatin1String("id3v1")).toString().toLatin1());
            entry.audioChecksum = line.value(QLatin1String("audio")).toString().toLatin1();
            entry.audioSamples = line.value(QLatin1String("samples")).toString().toLatin1();
            entry.temporary = nameToBytes(line.value(QLatin1String("temporary")).toString());
            batch.entries.push_back(std::move(entry));
        } else if (line.contains(QLatin1String("done"))) {
            if (Entry *entry = entryAt(line.value(QLatin1String("done")))) {
                entry->written = true;
                entry->after.inode = quint64(line.value(QLatin1String("ino")).toDouble());
                entry->left = stateAt(line);
                entry->writtenTags = line.value(QLatin1String("tags")).toString().toLatin1();
            }
        } else if (line.contains(QLatin1String("failed"))) {
            if (Entry *entry = entryAt(line.value(QLatin1String("failed"))))
                entry->failed = true;
        } else if (line.contains(QLatin1String("state"))) {
            // An undo's closing count: its "undone" is a number of files, not a file.
            continue;
        } else if (line.contains(QLatin1String("undoing"))) {
            if (Entry *entry = entryAt(line.value(QLatin1String("undoing"))))
                entry->undoTemporary =
                    nameToBytes(line.value(QLatin1String("temporary")).toString());
        } else if (line.contains(QLatin1String("undone"))) {
            if (Entry *entry = entryAt(line.value(QLatin1String("undone")))) {
                batch.undone += entry->undone ? 0 : 1;
                entry->undone = true;
                if (line.contains(QLatin1String("ino")))
                    entry->undoneTo = {quint64(line.value(QLatin1String("dev")).toDouble()),
                                       quint64(line.value(QLatin1String("ino")).toDouble())};
                entry->undoneState = stateAt(line);
            }
        }
    }
    return batch;
}

namespace {

// Old tags of the lengths the file's present ones have go back where those stand: the undo, like
// the in-place write it takes back, reads and writes only the tags.
bool fitsInPlace(const Entry &entry, const TagAreas &now)
{
    return entry.id3v2.size() == now.id3v2.size() && entry.id3v1.size() == now.id3v1.size();
}

Status restoreInPlace(const Entry &entry, const TagFile &checked, const TagAreas &now)
{
    TagFile file;
    if (const Status opened = file.open(entry.path, TagFile::Access::ReadWrite); !opened)
        return opened;
    // Still the file just looked at, of the same length.
    if (file.info().st_dev != checked.info().st_dev ||
        file.info().st_ino != checked.info().st_ino || file.size() != checked.size())
        return Status::failure(
            QStringLiteral("%1 changed while it was undone; it is left as it is.").arg(entry.path));
    Status step = file.write(0, entry.id3v2);
    if (step && !entry.id3v1.isEmpty())
        step = file.write(now.audioStart + now.audioLength, entry.id3v1);
    if (step)
        step = file.close();
    return step;
}

// notes: what of the file the replacement could not keep.
Status restore(const Entry &entry, const TagFile &file, const TagAreas &now, const QString &mark,
               QStringList &notes)
{
    ReplacementFile replacement(entry.path, mark);
    Status step = replacement.open(file.descriptor());
    if (step.ok())
        step = replacement.write(entry.id3v2);
    if (step.ok())
        step = replacement.copy(file.descriptor(), now.audioStart, now.audioLength);
    if (step.ok())
        step = replacement.write(entry.id3v1);
    if (step.ok())
        step = replacement.commit();
    notes = replacement.notes();
    return step;
}

// What the file at the entry's path may be if it is the one the batch left there: the file its
// write left, or what undoing newer batches' writes made of it, link by link. A state not known
// (a batch of an earlier version, a write whose outcome is missing) matches any.
struct Reached
{
    ItemIdentity item;
    FileState state;
    friend bool operator==(const Reached &, const Reached &) = default;
};

std::vector<Reached> reachedFiles(const Entry &entry, const UndoneWrites &undoneWrites)
{
    std::vector<Reached> reached{{entry.after, entry.left}};
    if (entry.before != entry.after)
        reached.push_back({entry.before, {}});
    // Bounded by the links there are, in case a reused inode ever closes a loop.
    for (size_t at = 0; at < reached.size() && reached.size() <= size_t(undoneWrites.size()) + 2;
         ++at) {
        const ItemIdentity from = reached[at].item;
        for (auto link = undoneWrites.constFind(from);
             link != undoneWrites.cend() && link.key() == from; ++link) {
            const Reached next{link->to, link->state};
            if (std::find(reached.begin(), reached.end(), next) == reached.end())
                reached.push_back(next);
        }
    }
    return reached;
}

bool isReached(const std::vector<Reached> &reached, const ItemIdentity &now)
{
    return std::any_of(reached.begin(), reached.end(),
                       [&now](const Reached &r) { return r.item == now; });
}

bool isReached(const std::vector<Reached> &reached, const ItemIdentity &now, const FileState &state)
{
    return std::any_of(reached.begin(), reached.end(), [&](const Reached &r) {
        return r.item == now && (!r.state.known() || r.state.sameContent(state));
    });
}

bool sameAudio(const Entry &entry, const TagAreas &now)
{
    return entry.audioSamples.isEmpty() ? now.audioChecksum == entry.audioChecksum
                                        : now.audioSamples == entry.audioSamples;
}

// Whether the file holds the tags the write left, unchanged since by anyone but this history:
// its tag areas, its size and its modification time. Batches of earlier versions kept none of
// these; their checksum of the whole audio stands for them.
bool leftAsWritten(const Entry &entry, const TagAreas &now, const ItemIdentity &item,
                   const FileState &state, const std::vector<Reached> &reached)
{
    if (!entry.written || entry.audioSamples.isEmpty())
        return true;
    if (!entry.writtenTags.isEmpty() && tagAreasChecksum(now) != entry.writtenTags)
        return false;
    return isReached(reached, item, state);
}

FileState stateOf(const QString &path)
{
    struct stat info;
    if (::stat(nameToBytes(path).constData(), &info) != 0)
        return {};
    return fileStateOf(info);
}

} // namespace

void addUndoneWrites(const Batch &batch, UndoneWrites &writes)
{
    for (const Entry &entry : batch.entries) {
        if (entry.undone && entry.undoneTo.known() &&
            (entry.undoneTo != entry.before || entry.undoneState.known()))
            writes.insert(entry.before, {entry.undoneTo, entry.undoneState});
    }
}

std::vector<RenameJournal::UndoLine> undo(const Batch &batch, BatchFile *record,
                                          const RenameJournal::NewerChanges &newer,
                                          const UndoneWrites &undoneWrites)
{
    std::vector<RenameJournal::UndoLine> lines;
    RenameJournal::UndoCursor cursor;
    undoSome(batch, record, newer, undoneWrites, cursor, QDeadlineTimer(QDeadlineTimer::Forever),
             lines);
    return lines;
}

bool undoSome(const Batch &batch, BatchFile *record, const RenameJournal::NewerChanges &newer,
              const UndoneWrites &undoneWrites, RenameJournal::UndoCursor &cursor,
              QDeadlineTimer deadline, std::vector<RenameJournal::UndoLine> &lines)
{
    cursor.started = true;
    bool first = true;
    while (cursor.looked < batch.entries.size()) {
        if (!first && deadline.hasExpired())
            return false;
        first = false;
        const size_t i = batch.entries.size() - ++cursor.looked;
        const Entry &entry = batch.entries[i];
        // A file whose write failed is as it was; one whose outcome is missing may have been
        // written, which only its bytes can tell.
        if (entry.undone || entry.failed || (!entry.written && batch.ended))
            continue;
        RenameJournal::UndoLine line{false, entry.path, {}};
        const ItemIdentity item = identityOf(entry.path);
        const auto changed = newer.constFind(entry.after);
        const auto changedBefore = newer.constFind(entry.before);
        TagFile file;
        TagAreas now;
        Status status;
        std::vector<Reached> reached;
        bool restored = false;
        const QString anotherFile =
            QStringLiteral("%1 is another file now; it is left as it is.").arg(entry.path);
        const auto another = [&] {
            if (!entry.written)
                return false;
            if (reached.empty())
                reached = reachedFiles(entry, undoneWrites);
            return !isReached(reached, item);
        };
        if (changed != newer.cend() || changedBefore != newer.cend()) {
            line.description =
                QStringLiteral("The batch %1 changed %2 since; undo that batch first.")
                    .arg(changed != newer.cend() ? *changed : *changedBefore, entry.path);
        } else if (!item.known()) {
            line.description = QStringLiteral("%1 is no longer there.").arg(entry.path);
        } else if (status = file.open(entry.path, TagFile::Access::Read); !status.ok()) {
            line.description = another() ? anotherFile : status.error();
        } else if (status = readAreas(file, now,
                                      entry.audioSamples.isEmpty() ? AudioCheck::Whole
                                                                   : AudioCheck::Samples);
                   !status.ok()) {
            line.description = another() ? anotherFile : status.error();
        } else if (now.id3v2 == entry.id3v2 && now.id3v1 == entry.id3v1 && sameAudio(entry, now)) {
            // Never written, or already back: also when an undo killed before it could note
            // its work made the file anew.
            line.ok = true;
        } else if (another()) {
            line.description = anotherFile;
        } else if (!sameAudio(entry, now) ||
                   !leftAsWritten(entry, now, item, fileStateOf(file.info()), reached)) {
            line.description =
                QStringLiteral("The audio of %1 changed since; its tags are left as they are.")
                    .arg(entry.path);
        } else if (fitsInPlace(entry, now)) {
            status = restoreInPlace(entry, file, now);
            restored = true;
            line.ok = status.ok();
            line.description = status.error();
        } else {
            // The copy this makes is named in the record before it exists.
            QString mark;
            if (record) {
                mark = undoMark(batch.header.id, qint64(i + 1));
                record->append(JsonObject()
                                   .add(u"undoing", qint64(i + 1))
                                   .add(u"temporary", nameFromBytes(ReplacementFile::temporaryPath(
                                                          ownName(entry.path, QDir()), mark)))
                                   .text());
                record->flush();
                passStep("undo planned");
            }
            QStringList notes;
            status = restore(entry, file, now, mark, notes);
            restored = true;
            line.ok = status.ok();
            line.description = status.ok() ? notes.join(QStringLiteral("; ")) : status.error();
        }
        // A file the batch never wrote is not counted as undone.
        if (!line.ok || entry.written || restored) {
            if (line.ok && record) {
                const ItemIdentity left = restored ? identityOf(entry.path) : item;
                JsonObject undone;
                undone.add(u"undone", qint64(i + 1))
                    .add(u"dev", qint64(left.device))
                    .add(u"ino", qint64(left.inode));
                if (const FileState state = stateOf(entry.path); state.known())
                    addState(undone, state);
                record->append(undone.text());
                record->flush();
                passStep("undo kept");
            }
            lines.push_back(std::move(line));
        }
    }
    return true;
}

namespace {

bool holdsTheSongsAudio(const Entry &entry, const QString &path)
{
    TagAreas areas;
    return readTagAreas(path, areas,
                        entry.audioSamples.isEmpty() ? AudioCheck::Whole : AudioCheck::Samples)
               .ok() &&
           sameAudio(entry, areas);
}

void settleCopy(const Entry &entry, const QByteArray &copy)
{
    if (copy.isEmpty())
        return;
    // Never whole: the write or the undo had not touched the file yet.
    ::unlink(ReplacementFile::partialPath(copy).constData());
    struct stat info = {};
    if (::lstat(copy.constData(), &info) != 0 || !S_ISREG(info.st_mode) ||
        !holdsTheSongsAudio(entry, nameFromBytes(copy)))
        return;
    struct stat file = {};
    if (holdsTheSongsAudio(entry, entry.path))
        ::unlink(copy.constData());
    else if (::stat(nameToBytes(entry.path).constData(), &file) == 0 && file.st_nlink > 1 &&
             identityOf(entry.path) == entry.before)
        (void)ReplacementFile::finishCopyInto(copy, entry.path);
}

} // namespace

void settleLeftovers(const Batch &batch)
{
    for (const Entry &entry : batch.entries) {
        settleCopy(entry, entry.temporary);
        settleCopy(entry, entry.undoTemporary);
    }
}

namespace {

void settleUnrecorded(const ReplacementFile::UnrecordedCopy &copy)
{
    if (copy.partial) {
        ::unlink(copy.path.constData());
        return;
    }
    struct stat info = {};
    struct stat file = {};
    if (::lstat(copy.path.constData(), &info) != 0 || !S_ISREG(info.st_mode) ||
        ::stat(copy.target.constData(), &file) != 0 || !S_ISREG(file.st_mode))
        return;
    TagAreas left;
    TagAreas now;
    if (!readTagAreas(nameFromBytes(copy.path), left).ok())
        return;
    if (readTagAreas(nameFromBytes(copy.target), now).ok() && now.audioLength == left.audioLength &&
        now.audioSamples == left.audioSamples) {
        ::unlink(copy.path.constData());
        return;
    }
    if (copy.into && file.st_nlink > 1)
        (void)ReplacementFile::finishCopyInto(copy.path, nameFromBytes(copy.target));
}

} // namespace

void settleUnrecordedCopies(const QStringList &files)
{
    QSet<QByteArray> folders;
    const QDir working = QDir::current();
    for (const QString &path : files) {
        const QByteArray own = nameToBytes(ownName(path, working));
        folders.insert(own.first(qMax<qsizetype>(own.lastIndexOf('/'), 1)));
    }
    for (const QByteArray &folder : std::as_const(folders)) {
        for (const ReplacementFile::UnrecordedCopy &copy :
             ReplacementFile::unrecordedCopiesIn(folder))
            settleUnrecorded(copy);
    }
}

void settleLeftoversIn(const History::Listing &listing)
{
    for (const History::Summary &summary : listing.batches) {
        if (summary.header.kind == QLatin1String("tags") &&
            summary.state == QLatin1String("interrupted"))
            settleLeftovers(fromLines(readBatchLines(summary.path).lines));
    }
}

} // namespace TagBatch

} // namespace corvane
