#include "history/TagBatch.h"

#include "common/JsonObject.h"
#include "tags/Id3v2Format.h"
#include "tags/ReplacementFile.h"
#include "tags/TagFile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace corvane {

namespace {

constexpr qint64 kChunk = 1 << 20;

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

Status readAreas(const TagFile &file, TagAreas &areas)
{
    const qint64 size = file.size();
    areas = {};
    const QByteArray head = file.read(0, 10);
    if (head.size() == 10 && head.startsWith("ID3")) {
        qint64 length = 10 + id3v2::decodeSynchsafe(QByteArrayView(head).sliced(6, 4));
        // Only version 4 has a footer; in a v2.3 tag the same flag means nothing.
        if (head[3] == 4 && (head[5] & 0x10))
            length += 10;
        areas.id3v2 = file.read(0, qMin(length, size));
    }
    if (size - qint64(areas.id3v2.size()) >= 128) {
        const QByteArray tail = file.read(size - 128, 128);
        if (tail.startsWith("TAG"))
            areas.id3v1 = tail;
    }
    areas.audioStart = areas.id3v2.size();
    areas.audioLength = size - areas.id3v2.size() - areas.id3v1.size();
    areas.audioChecksum = checksum(file, areas.audioStart, areas.audioLength);
    return Status::success();
}

QString timeText(const QDateTime &time)
{
    return isoTimeText(time.toSecsSinceEpoch(), time.offsetFromUtc());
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

Status readTagAreas(const QString &path, TagAreas &areas)
{
    TagFile file;
    if (const Status opened = file.open(path, TagFile::Access::Read); !opened.ok())
        return opened;
    return readAreas(file, areas);
}

TagBatchRecorder::TagBatchRecorder(BatchFile &file, BatchHeader header)
    : m_file(file), m_header(std::move(header))
{
    m_header.kind = QStringLiteral("tags");
    m_file.append(batchHeaderLine(m_header, 0));
    m_file.sync();
}

Status TagBatchRecorder::before(const QString &path)
{
    TagAreas areas;
    if (const Status read = readTagAreas(path, areas); !read.ok())
        return read;
    const ItemIdentity item = identityOf(path);
    ++m_files;
    // Kept absolute: an undo may run from another working folder than the write.
    m_file.append(JsonObject()
                      .add(u"file", m_files)
                      .add(u"path", QDir::current().absoluteFilePath(path))
                      .add(u"dev", qint64(item.device))
                      .add(u"ino", qint64(item.inode))
                      .add(u"id3v2", QString::fromLatin1(areas.id3v2.toBase64()))
                      .add(u"id3v1", QString::fromLatin1(areas.id3v1.toBase64()))
                      .add(u"audio", QString::fromLatin1(areas.audioChecksum))
                      .text());
    // The old tags must be out of this process before the file changes.
    m_file.flush();
    m_file.syncNowAndThen();
    if (!m_file.status().ok())
        return Status::failure(QStringLiteral("The old tags could not be kept in the history: ") +
                               m_file.status().error());
    return Status::success();
}

void TagBatchRecorder::after(const QString &path, const QString &error)
{
    if (error.trimmed().isEmpty()) {
        ++m_done;
        m_file.append(
            JsonObject().add(u"done", m_files).add(u"ino", qint64(identityOf(path).inode)).text());
    } else {
        ++m_failed;
        m_file.append(JsonObject().add(u"failed", m_files).add(u"error", error).text());
    }
    m_file.flush();
}

void TagBatchRecorder::finish(bool completed)
{
    if (m_finished)
        return;
    m_finished = true;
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
            batch.entries.push_back(std::move(entry));
        } else if (line.contains(QLatin1String("done"))) {
            if (Entry *entry = entryAt(line.value(QLatin1String("done")))) {
                entry->written = true;
                entry->after.inode = quint64(line.value(QLatin1String("ino")).toDouble());
            }
        } else if (line.contains(QLatin1String("failed"))) {
            if (Entry *entry = entryAt(line.value(QLatin1String("failed"))))
                entry->failed = true;
        } else if (line.contains(QLatin1String("state"))) {
            // An undo's closing count: its "undone" is a number of files, not a file.
            continue;
        } else if (line.contains(QLatin1String("undone"))) {
            if (Entry *entry = entryAt(line.value(QLatin1String("undone")))) {
                batch.undone += entry->undone ? 0 : 1;
                entry->undone = true;
                if (line.contains(QLatin1String("ino")))
                    entry->undoneTo = {quint64(line.value(QLatin1String("dev")).toDouble()),
                                       quint64(line.value(QLatin1String("ino")).toDouble())};
            }
        }
    }
    return batch;
}

namespace {

Status restore(const Entry &entry, const TagFile &file, const TagAreas &now)
{
    ReplacementFile replacement(entry.path);
    Status step = replacement.open(file.descriptor());
    if (step.ok())
        step = replacement.write(entry.id3v2);
    if (step.ok())
        step = replacement.copy(file.descriptor(), now.audioStart, now.audioLength);
    if (step.ok())
        step = replacement.write(entry.id3v1);
    if (step.ok())
        step = replacement.commit();
    return step;
}

// Whether the file now at the entry's path is the one the batch left there: the same file, or
// what undoing newer batches' writes made of it, link by link.
bool isTheBatchsFile(const Entry &entry, const ItemIdentity &now, const UndoneWrites &undoneWrites)
{
    if (now == entry.before || now == entry.after)
        return true;
    ItemIdentity link = entry.after;
    // Bounded, in case a reused inode ever closes a loop.
    for (qsizetype step = 0; step < undoneWrites.size(); ++step) {
        const auto next = undoneWrites.constFind(link);
        if (next == undoneWrites.cend())
            return false;
        link = *next;
        if (link == now)
            return true;
    }
    return false;
}

} // namespace

void addUndoneWrites(const Batch &batch, UndoneWrites &writes)
{
    for (const Entry &entry : batch.entries) {
        if (entry.undone && entry.undoneTo.known() && entry.undoneTo != entry.before)
            writes.insert(entry.before, entry.undoneTo);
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
        bool restored = false;
        if (changed != newer.cend() || changedBefore != newer.cend()) {
            line.description =
                QStringLiteral("The batch %1 changed %2 since; undo that batch first.")
                    .arg(changed != newer.cend() ? *changed : *changedBefore, entry.path);
        } else if (!item.known()) {
            line.description = QStringLiteral("%1 is no longer there.").arg(entry.path);
        } else if (entry.written && !isTheBatchsFile(entry, item, undoneWrites)) {
            line.description =
                QStringLiteral("%1 is another file now; it is left as it is.").arg(entry.path);
        } else if (status = file.open(entry.path, TagFile::Access::Read); !status.ok()) {
            line.description = status.error();
        } else if (status = readAreas(file, now); !status.ok()) {
            line.description = status.error();
        } else if (now.audioChecksum != entry.audioChecksum) {
            line.description =
                QStringLiteral("The audio of %1 changed since; its tags are left as they are.")
                    .arg(entry.path);
        } else if (now.id3v2 == entry.id3v2 && now.id3v1 == entry.id3v1) {
            line.ok = true; // never written, or already back
        } else {
            status = restore(entry, file, now);
            restored = true;
            line.ok = status.ok();
            line.description = status.error();
        }
        // A file the batch never wrote is not counted as undone.
        if (!line.ok || entry.written || restored) {
            if (line.ok && record) {
                const ItemIdentity left = restored ? identityOf(entry.path) : item;
                record->append(JsonObject()
                                   .add(u"undone", qint64(i + 1))
                                   .add(u"dev", qint64(left.device))
                                   .add(u"ino", qint64(left.inode))
                                   .text());
            }
            lines.push_back(std::move(line));
        }
    }
    return true;
}

} // namespace TagBatch

} // namespace corvane
