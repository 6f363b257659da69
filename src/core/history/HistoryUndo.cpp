#include "history/HistoryUndo.h"

#include "execution/BatchFile.h"
#include "files/ItemPath.h"
#include "history/TagBatch.h"

#include <QDateTime>
#include <QFileInfo>
#include <utility>

namespace corvane::History {

namespace {

// The items the batches newer than the one at index changed and did not undo, each with the
// nearest such batch.
RenameJournal::NewerChanges newerChanges(const Listing &listing, size_t index)
{
    RenameJournal::NewerChanges changes;
    for (size_t n = 0; n < index; ++n) {
        const Summary &newer = listing.batches[n];
        if (newer.state == QLatin1String("undone"))
            continue;
        const BatchLines lines = readBatchLines(newer.path);
        if (newer.header.kind == QLatin1String("tags")) {
            for (const TagBatch::Entry &entry : TagBatch::fromLines(lines.lines).entries) {
                if (entry.undone || entry.failed)
                    continue;
                changes.insert(entry.before, newer.id);
                changes.insert(entry.after, newer.id);
            }
            continue;
        }
        RenameJournal::Batch batch = RenameJournal::fromLines(lines.lines);
        RenameJournal::settle(batch);
        for (const RenameJournal::MadeStep &made : batch.made) {
            const ItemIdentity &item = batch.items[made.item].item;
            if (!made.undone && item.known())
                changes.insert(item, newer.id);
        }
    }
    return changes;
}

// What undoing the batches newer than the one at index made of the files their tag writes had
// changed.
TagBatch::UndoneWrites undoneWrites(const Listing &listing, size_t index)
{
    TagBatch::UndoneWrites writes;
    for (size_t n = 0; n < index; ++n) {
        const Summary &newer = listing.batches[n];
        if (newer.header.kind == QLatin1String("tags"))
            TagBatch::addUndoneWrites(TagBatch::fromLines(readBatchLines(newer.path).lines),
                                      writes);
    }
    return writes;
}

// Items done and not undone, and items undone, by the record as it now stands.
std::pair<qint64, qint64> leftAndUndone(const QString &path)
{
    const BatchLines lines = readBatchLines(path);
    if (lines.lines.empty())
        return {0, 0};
    if (lines.lines.front().value(QLatin1String("kind")).toString() == QLatin1String("tags")) {
        qint64 left = 0;
        qint64 undone = 0;
        for (const TagBatch::Entry &entry : TagBatch::fromLines(lines.lines).entries) {
            left += entry.written && !entry.undone ? 1 : 0;
            undone += entry.undone ? 1 : 0;
        }
        return {left, undone};
    }
    const RenameJournal::Batch batch = RenameJournal::fromLines(lines.lines);
    return {RenameJournal::itemsLeftToUndo(batch), RenameJournal::itemsUndone(batch)};
}

UndoResult undoRecord(const Summary &summary, const RenameJournal::NewerChanges &newer,
                      const TagBatch::UndoneWrites &writes = {})
{
    UndoResult result;
    result.batch = summary;
    BatchFile record;
    if (result.status = record.openForAppend(summary.path); !result.status.ok())
        return result;
    const BatchLines lines = readBatchLines(summary.path);
    if (!lines.status.ok()) {
        result.status = lines.status;
        return result;
    }
    bool ended = true;
    if (summary.header.kind == QLatin1String("tags")) {
        const TagBatch::Batch batch = TagBatch::fromLines(lines.lines);
        ended = batch.ended;
        result.lines = TagBatch::undo(batch, &record, newer, writes);
    } else {
        RenameJournal::Batch batch = RenameJournal::fromLines(lines.lines);
        RenameJournal::settle(batch);
        ended = batch.ended;
        result.lines = RenameJournal::undo(batch, &record, newer);
    }
    if (!ended) {
        // The apply's own end never came: the record ends here, as interrupted.
        record.append(QStringLiteral("{\"end\": \"stopped\"}"));
    }
    record.flush();
    // What is left is what the record now says was done and is not undone.
    const auto [left, undone] = leftAndUndone(summary.path);
    record.append(RenameJournal::undoStateLine(undone, left, QDateTime::currentDateTime()));
    (void)record.close();
    return result;
}

} // namespace

bool UndoResult::allOk() const
{
    if (!status.ok())
        return false;
    for (const RenameJournal::UndoLine &line : lines) {
        if (!line.ok)
            return false;
    }
    return true;
}

UndoResult undo(const QString &id, const QString &historyFolder)
{
    const Listing listing = list(0, historyFolder);
    for (size_t i = 0; i < listing.batches.size(); ++i) {
        const Summary &summary = listing.batches[i];
        if (id.isEmpty() ? summary.state == QLatin1String("undone") ||
                               summary.state == QLatin1String("running")
                         : summary.id != id)
            continue;
        UndoResult result = undoRecord(summary, newerChanges(listing, i), undoneWrites(listing, i));
        // A plain undo chooses this batch again while anything of it is left, so say how the
        // older ones are reached.
        if (id.isEmpty() && result.status.ok() && !result.allOk())
            result.advice = QStringLiteral("The batch %1 is left partly undone, and a plain "
                                           "undo chooses it again; undo an older batch with "
                                           "--batch ID (history lists them).")
                                .arg(summary.id);
        return result;
    }
    UndoResult result;
    result.status = Status::failure(
        id.isEmpty() ? QStringLiteral("There is no batch left to undo.")
                     : QStringLiteral("There is no batch %1 in the history.").arg(id));
    return result;
}

UndoResult undoJournal(const QString &path, const QString &historyFolder)
{
    UndoResult result;
    // A journal of the earlier form is undone as it is: it belongs to no batch of the history,
    // and nothing is written into it.
    if (const auto earlier = RenameJournal::readEarlierForm(path)) {
        result.status = earlier->status;
        result.batch.path = path;
        result.batch.header = earlier->batch.header;
        if (result.status.ok())
            result.lines = RenameJournal::undo(earlier->batch, nullptr);
        return result;
    }
    const RenameJournal::ReadResult journal = RenameJournal::read(path);
    if (!journal.status.ok()) {
        result.status = journal.status;
        return result;
    }
    Summary summary;
    summary.path = path;
    summary.id = journal.batch.header.id;
    summary.header = journal.batch.header;
    result = undoRecord(summary, {});
    // The journal is a copy of a batch the history keeps too: its record must say the same, or
    // a later undo would take that batch back a second time.
    const QString recorded = pathOf(summary.id, historyFolder);
    if (!recorded.isEmpty() && QFileInfo(recorded) != QFileInfo(path))
        noteUndone(summary.id, historyFolder);
    return result;
}

void noteUndone(const QString &id, const QString &historyFolder)
{
    const QString path = pathOf(id, historyFolder);
    if (path.isEmpty())
        return;
    const RenameJournal::Batch batch = RenameJournal::fromLines(readBatchLines(path).lines);
    BatchFile record;
    if (!record.openForAppend(path).ok())
        return;
    // A rename counts as undone where its item is back under the name it had before it.
    for (size_t k = batch.made.size(); k-- > 0;) {
        const RenameJournal::MadeStep &made = batch.made[k];
        const ItemIdentity &item = batch.items[made.item].item;
        if (!made.undone && item.known() && identityOf(itemPath(made.folder, made.from)) == item)
            record.append(QStringLiteral("{\"undone\": %1}").arg(k + 1));
    }
    record.flush();
    const auto [left, undone] = leftAndUndone(path);
    record.append(RenameJournal::undoStateLine(undone, left, QDateTime::currentDateTime()));
    (void)record.close();
}

} // namespace corvane::History
