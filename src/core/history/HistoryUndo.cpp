#include "history/HistoryUndo.h"

#include "execution/BatchFile.h"
#include "files/ItemPath.h"
#include "history/TagBatch.h"

#include <QDateTime>
#include <QSet>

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
        for (const RenameJournal::RecordedStep &step :
             RenameJournal::fromLines(lines.lines).steps) {
            if (step.state != RenameJournal::StepState::Failed &&
                step.state != RenameJournal::StepState::Undone && step.step.item.known())
                changes.insert(step.step.item, newer.id);
        }
    }
    return changes;
}

qint64 leftToUndo(const QString &path)
{
    const BatchLines lines = readBatchLines(path);
    if (lines.lines.empty())
        return 0;
    if (lines.lines.front().value(QLatin1String("kind")).toString() == QLatin1String("tags")) {
        qint64 left = 0;
        for (const TagBatch::Entry &entry : TagBatch::fromLines(lines.lines).entries)
            left += entry.written && !entry.undone ? 1 : 0;
        return left;
    }
    const RenameJournal::Batch batch = RenameJournal::fromLines(lines.lines);
    qint64 left = 0;
    for (const RenameJournal::RecordedStep &step : batch.steps)
        left += step.state == RenameJournal::StepState::Done ? 1 : 0;
    return left;
}

UndoResult undoRecord(const Summary &summary, const RenameJournal::NewerChanges &newer)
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
    qint64 undoneBefore = 0;
    if (summary.header.kind == QLatin1String("tags")) {
        const TagBatch::Batch batch = TagBatch::fromLines(lines.lines);
        undoneBefore = batch.undone;
        result.lines = TagBatch::undo(batch, &record, newer);
    } else {
        const RenameJournal::Batch batch = RenameJournal::fromLines(lines.lines);
        undoneBefore = batch.undone;
        result.lines = RenameJournal::undo(batch, &record, newer);
    }
    record.flush();
    qint64 undone = undoneBefore;
    for (const RenameJournal::UndoLine &line : result.lines)
        undone += line.ok ? 1 : 0;
    // What is left is what the record now says was done and is not undone.
    const qint64 left = leftToUndo(summary.path);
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
        return undoRecord(summary, newerChanges(listing, i));
    }
    UndoResult result;
    result.status = Status::failure(id.isEmpty()
                                        ? QStringLiteral("There is no batch left to undo.")
                                        : QStringLiteral("There is no batch %1 in the history.").arg(id));
    return result;
}

UndoResult undoJournal(const QString &path)
{
    UndoResult result;
    const RenameJournal::ReadResult journal = RenameJournal::read(path);
    if (!journal.status.ok()) {
        result.status = journal.status;
        return result;
    }
    Summary summary;
    summary.path = path;
    summary.id = journal.batch.header.id;
    summary.header = journal.batch.header;
    return undoRecord(summary, {});
}

void noteUndone(const QString &id, const std::vector<JournalEntry> &renamedBack,
                const QString &historyFolder)
{
    const QString path = pathOf(id, historyFolder);
    if (path.isEmpty())
        return;
    const BatchLines lines = readBatchLines(path);
    const RenameJournal::Batch batch = RenameJournal::fromLines(lines.lines);
    QSet<QString> back;
    for (const JournalEntry &entry : renamedBack)
        back.insert(itemPath(entry.folder, entry.newName));
    BatchFile record;
    if (!record.openForAppend(path).ok())
        return;
    qint64 undone = batch.undone;
    for (size_t i = 0; i < batch.steps.size(); ++i) {
        const RenameJournal::RecordedStep &step = batch.steps[i];
        if (step.state == RenameJournal::StepState::Done &&
            back.contains(itemPath(step.doneFolder, step.step.newName))) {
            record.append(QStringLiteral("{\"undone\": %1}").arg(i + 1));
            ++undone;
        }
    }
    record.flush();
    record.append(RenameJournal::undoStateLine(undone, leftToUndo(path), QDateTime::currentDateTime()));
    (void)record.close();
}

} // namespace corvane::History
