#include "history/HistoryUndo.h"

#include "execution/BatchFile.h"
#include "execution/BatchPositions.h"
#include "execution/ExecutionOutcome.h"
#include "files/ItemPath.h"
#include "history/TagBatch.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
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
        if (newer.header.kind == QLatin1String("tags")) {
            const BatchLines lines = readBatchLines(newer.path);
            for (const TagBatch::Entry &entry : TagBatch::fromLines(lines.lines).entries) {
                if (entry.undone || entry.failed)
                    continue;
                changes.insert(entry.before, newer.id);
                changes.insert(entry.after, newer.id);
            }
            continue;
        }
        RenameJournal::Batch batch = RenameJournal::readRecord(newer.path).batch;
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

// A newer tag batch that grew a file, and was undone, gave it a new inode at each step; the
// renames of an older batch follow the file through those writes to what it is now.
void followUndoneTagWrites(RenameJournal::Batch &batch, const TagBatch::UndoneWrites &writes)
{
    if (writes.isEmpty())
        return;
    for (auto &step : batch.items) {
        // Bounded by the links there are, in case a reused inode ever closes a loop.
        for (qsizetype hop = 0; hop < writes.size(); ++hop) {
            const auto link = writes.constFind(step.item);
            if (link == writes.cend() || link->to == step.item)
                break;
            step.item = link->to;
        }
    }
}

// Items done and not undone, and items undone, by the record as it now stands.
std::pair<qint64, qint64> leftAndUndone(const QString &path, bool tags)
{
    if (tags) {
        const BatchLines lines = readBatchLines(path);
        qint64 left = 0;
        qint64 undone = 0;
        for (const TagBatch::Entry &entry : TagBatch::fromLines(lines.lines).entries) {
            left += entry.written && !entry.undone ? 1 : 0;
            undone += entry.undone ? 1 : 0;
        }
        return {left, undone};
    }
    const RenameJournal::Batch batch = RenameJournal::readRecord(path).batch;
    return {RenameJournal::itemsLeftToUndo(batch), RenameJournal::itemsUndone(batch)};
}

} // namespace

bool UndoResult::allOk() const
{
    if (!status.ok() || !recordError.isEmpty())
        return false;
    for (const RenameJournal::UndoLine &line : lines) {
        if (!line.ok)
            return false;
    }
    return true;
}

namespace {

void runToEnd(BatchUndo &undo, const UndoHooks &hooks)
{
    undo.askUncertain(hooks.askUncertain);
    if (!undo.done())
        undo.waitForFolder(hooks.waiting ? hooks.waiting : [](const QString &) {});
    if (!hooks.eachStep) {
        undo.run(QDeadlineTimer(QDeadlineTimer::Forever));
        return;
    }
    while (!undo.done()) {
        hooks.eachStep(undo.stepsDone());
        undo.run(QDeadlineTimer(0));
    }
}

} // namespace

UndoResult undo(const QString &id, const QString &historyFolder, const UndoHooks &hooks)
{
    BatchUndo batch(id, historyFolder);
    runToEnd(batch, hooks);
    return batch.result();
}

QString uncertainAdvice()
{
    return QStringLiteral("Items that only their inode number may tell were left as they are; "
                          "undo again with --trust-inodes to rename them back too.");
}

QString uncertainButton()
{
    return QStringLiteral("&Rename Back");
}

BatchUndo::BatchUndo(const QString &id, const QString &historyFolder) : m_plain(id.isEmpty())
{
    const Listing listing = list(0, historyFolder);
    if (!listing.status.ok()) {
        m_result.status = listing.status;
        m_done = true;
        return;
    }
    // What an earlier tag write or undo left when it was killed goes before this one begins.
    TagBatch::settleLeftoversIn(listing);
    for (size_t i = 0; i < listing.batches.size(); ++i) {
        const Summary &summary = listing.batches[i];
        if (id.isEmpty() ? summary.state == QLatin1String("undone") ||
                               summary.state == QLatin1String("running")
                         : summary.id != id)
            continue;
        begin(summary, listing, i);
        return;
    }
    m_result.status = Status::failure(
        id.isEmpty() ? QStringLiteral("There is no batch left to undo.")
                     : QStringLiteral("There is no batch %1 in the history.").arg(id));
    m_done = true;
}

BatchUndo::BatchUndo(const Summary &record)
{
    begin(record, Listing{}, 0);
}

BatchUndo::BatchUndo(const Journal &journal, const QString &historyFolder)
{
    m_done = true;
    m_result.batch.path = journal.path;
    // A journal of the earlier form is undone as it is: it belongs to no batch of the history,
    // and nothing is written into it.
    if (const auto earlier = RenameJournal::readEarlierForm(journal.path)) {
        m_result.status = earlier->status;
        m_result.batch.header = earlier->batch.header;
        if (!m_result.status.ok())
            return;
        m_earlier = true;
        m_renames = earlier->batch;
        m_steps = size_t(RenameJournal::itemsLeftToUndo(m_renames));
        // It names no folder of its batch: each folder its items are in is waited for, as an
        // Apply there would be.
        QStringList folders;
        for (const RenameJournal::Step &item : m_renames.items)
            folders << QDir::cleanPath(item.folder);
        folders.sort();
        folders.removeDuplicates();
        for (const QString &folder : std::as_const(folders))
            m_locks.push_back(std::make_unique<FolderLock>(folder));
        m_done = false;
        return;
    }
    const RenameJournal::ReadResult read = RenameJournal::read(journal.path);
    if (!read.status.ok()) {
        m_result.status = read.status;
        m_result.batch.path.clear();
        return;
    }
    Summary summary;
    summary.path = journal.path;
    summary.id = read.batch.header.id;
    summary.header = read.batch.header;
    m_historyFolder = historyFolder;
    m_journalPath = journal.path;
    begin(summary, Listing{}, 0);
    if (m_done)
        noteInHistory();
}

void BatchUndo::noteInHistory()
{
    if (m_journalPath.isEmpty())
        return;
    // The journal is a copy of a batch the history keeps too: its record must say the same, or
    // a later undo would take that batch back a second time.
    const QString recorded = pathOf(m_result.batch.id, m_historyFolder);
    if (!recorded.isEmpty() && QFileInfo(recorded) != QFileInfo(m_journalPath))
        noteUndone(m_result.batch.id, m_historyFolder);
}

void BatchUndo::begin(const Summary &summary, const Listing &listing, size_t index)
{
    m_result.batch = summary;
    m_done = true;
    // What the record says is checked before anything is written into it.
    m_tags = summary.header.kind == QLatin1String("tags");
    if (m_tags) {
        const BatchLines lines = readBatchLines(summary.path);
        if (!lines.status.ok()) {
            m_result.status = lines.status;
            return;
        }
        m_tagWrites = TagBatch::fromLines(lines.lines);
        m_steps = m_tagWrites.entries.size();
    } else {
        RenameJournal::ReadResult read = RenameJournal::readRecord(summary.path);
        if (!read.status.ok()) {
            m_result.status = read.status;
            return;
        }
        m_renames = std::move(read.batch);
        RenameJournal::settle(m_renames);
        m_steps = size_t(RenameJournal::itemsLeftToUndo(m_renames));
    }
    if (m_result.status = m_record.openForAppend(summary.path); !m_result.status.ok())
        return;
    m_listing.batches.assign(listing.batches.begin(),
                             listing.batches.begin() +
                                 qsizetype(std::min(index, listing.batches.size())));
    m_index = m_listing.batches.size();
    if (!summary.header.folder.isEmpty()) // said as Apply says it
        m_locks.push_back(std::make_unique<FolderLock>(QDir::cleanPath(summary.header.folder)));
    m_done = false;
}

void BatchUndo::lookAtNewerBatches()
{
    if (m_tags) {
        // What a killed write that kept no history left beside these songs goes first.
        QStringList files;
        for (const TagBatch::Entry &entry : m_tagWrites.entries)
            files << entry.path;
        TagBatch::settleUnrecordedCopies(files);
    }
    m_newer = newerChanges(m_listing, m_index);
    for (const Summary &newer : m_listing.batches)
        m_newerTimes.insert(newer.id, newer.header.time);
    m_undoneWrites = undoneWrites(m_listing, m_index);
    if (!m_tags)
        followUndoneTagWrites(m_renames, m_undoneWrites);
}

QString BatchUndo::waitingText() const
{
    for (const auto &lock : m_locks) {
        if (!lock->held() && lock->waiting())
            return lock->waitingText();
    }
    return QString();
}

void BatchUndo::waitForFolder(const std::function<void(const QString &text)> &waiting)
{
    if (m_done || m_locked)
        return;
    for (const auto &lock : m_locks)
        lock->takeOrWait(waiting);
    m_locked = true;
    lookAtNewerBatches();
}

void BatchUndo::run(QDeadlineTimer deadline)
{
    if (m_done)
        return;
    if (!m_locked) {
        for (const auto &lock : m_locks) {
            if (!lock->held() && !lock->take(deadline))
                return;
        }
        m_locked = true;
        lookAtNewerBatches();
    }
    BatchFile *record = m_earlier ? nullptr : &m_record;
    const bool complete = m_tags ? TagBatch::undoSome(m_tagWrites, record, m_newer, m_undoneWrites,
                                                      m_cursor, deadline, m_result.lines)
                                 : RenameJournal::undoSome(m_renames, record, m_newer, m_cursor,
                                                           deadline, m_result.lines);
    // What is done goes to the system after every slice, so a crash between slices loses none.
    if (record)
        record->flush();
    if (complete)
        finish();
}

void BatchUndo::finishEarly()
{
    if (m_done)
        return;
    if (!m_locked) {
        // Stopped while waiting for the folder: nothing was undone, nothing is noted.
        (void)m_record.close();
        m_locks.clear();
        m_done = true;
        return;
    }
    // A tag file is written back whole in its one step; only a rename cycle spans steps.
    BatchFile *record = m_earlier ? nullptr : &m_record;
    if (!m_tags)
        RenameJournal::finishCycle(m_renames, record, m_cursor, m_result.lines);
    finish();
}

void BatchUndo::finish()
{
    if (m_earlier) {
        m_locks.clear();
        m_done = true;
        return;
    }
    if (!(m_tags ? m_tagWrites.ended : m_renames.ended)) {
        // The apply's own end never came: the record ends here, as interrupted.
        m_record.append(QStringLiteral("{\"end\": \"stopped\"}"));
    }
    m_record.flush();
    // What is left is what the record now says was done and is not undone.
    const auto [left, undone] = leftAndUndone(m_result.batch.path, m_tags);
    // An undo that put nothing back leaves the batch as it stood, not "partly undone".
    if (undone > 0 || left == 0)
        m_record.append(RenameJournal::undoStateLine(undone, left, QDateTime::currentDateTime()));
    if (const Status closed = m_record.close(); !closed.ok())
        m_result.recordError = closed.error();
    m_locks.clear();
    // Items left because a later batch changed them name the newest such batch: it comes first.
    QDateTime latest;
    if (!m_tags && !m_result.allOk()) {
        for (const RenameJournal::Step &item : m_renames.items) {
            const auto changed = m_newer.constFind(item.item);
            if (changed == m_newer.cend())
                continue;
            const QDateTime time = m_newerTimes.value(*changed);
            if (time.isValid() && (!latest.isValid() || time > latest))
                latest = time;
        }
    }
    if (latest.isValid())
        m_result.laterBatch = latest.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    // A plain undo chooses this batch again while anything of it is left, so say how the older
    // ones are reached.
    if (m_plain && m_result.recordError.isEmpty() && !m_result.allOk() && undone > 0)
        m_result.advice = QStringLiteral("The batch %1 is left partly undone, and a plain undo "
                                         "chooses it again; undo an older batch with --batch ID "
                                         "(history lists them).")
                              .arg(m_result.batch.id);
    m_done = true;
    noteInHistory();
}

UndoResult undoJournal(const QString &path, const QString &historyFolder, const UndoHooks &hooks)
{
    BatchUndo undo(BatchUndo::Journal{path}, historyFolder);
    runToEnd(undo, hooks);
    return undo.result();
}

void noteUndone(const QString &id, const QString &historyFolder)
{
    const QString path = pathOf(id, historyFolder);
    if (path.isEmpty())
        return;
    const RenameJournal::ReadResult read = RenameJournal::readRecord(path);
    if (!read.status.ok())
        return;
    const RenameJournal::Batch &batch = read.batch;
    BatchFile record;
    if (!record.openForAppend(path).ok())
        return;
    // An item's renames count as undone where it is back under the name it had before them,
    // the steps through a temporary name included.
    std::vector<std::vector<size_t>> renames(batch.items.size());
    for (size_t k = 0; k < batch.made.size(); ++k) {
        if (!batch.made[k].undone)
            renames[batch.made[k].item].push_back(k);
    }
    const RenameJournal::BatchMatcher matcher(batch);
    for (size_t i = 0; i < batch.items.size(); ++i) {
        const RenameJournal::Step &item = batch.items[i];
        if (renames[i].empty() || !matcher.matches(i, itemPath(item.folder, item.oldName)))
            continue;
        for (const size_t k : renames[i])
            record.append(QStringLiteral("{\"undone\": %1}").arg(k + 1));
    }
    record.flush();
    const auto [left, undone] = leftAndUndone(path, false);
    record.append(RenameJournal::undoStateLine(undone, left, QDateTime::currentDateTime()));
    (void)record.close();
}

QString undoSummaryOf(const UndoResult &result)
{
    qint32 ok = 0;
    qint32 failed = 0;
    for (const RenameJournal::UndoLine &line : result.lines)
        ++(line.ok ? ok : failed);
    // The tags a Set Tag batch wrote are put back: no file is renamed.
    if (result.batch.header.kind == QLatin1String("tags"))
        return countSummary(ok, failed, QLatin1StringView("restored"),
                            QLatin1StringView("restore"));
    return undoSummary(ok, failed, result.laterBatch);
}

} // namespace corvane::History
