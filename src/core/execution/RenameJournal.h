#pragma once

#include "common/Status.h"
#include "execution/BatchFile.h"
#include "execution/ItemIdentity.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace corvane {

// One rename that succeeded: the folder it happened in (at that moment) and both names.
struct JournalEntry
{
    QString folder;
    QString originalName;
    QString newName;
};

// What every batch record starts with: which batch, when, from where, and what it does.
struct BatchHeader
{
    QString id;
    QString kind; // "rename" or "tags"
    QDateTime time;
    QString source;         // "window" or "command line"
    QString folder;         // the listed folder
    QString what;           // the method, or the tag fields written
    QStringList parameters; // the method's parameter lines, as the log shows them
};

// Turns a header into its line and back.
QString batchHeaderLine(const BatchHeader &header, qint64 itemCount);
BatchHeader batchHeaderFrom(const QJsonObject &line);
bool isBatchHeader(const QJsonObject &line, const QString &kind);
// A fresh batch ID, "20261224-160824-123-4f2a": sorted, the newest comes last.
QString newBatchId(const QDateTime &time);

// The renames of one apply, written ahead: the header and the whole plan (every item with its
// old and new name and its identity) reach the disk before the first rename; each rename made
// is appended as it happens, a step through a temporary name as a rename of its own (and its
// temporary name before it is taken), so however the process ends the record tells where every
// item may be. The same lines go to every file given (a journal the user asked for, the
// history's batch).
namespace RenameJournal {

struct Step
{
    QString folder; // at the time of the plan
    QString oldName;
    QString newName;
    ItemIdentity item;
};

class Writer
{
public:
    explicit Writer(std::vector<BatchFile *> files) : m_files(std::move(files)) {}

    // Writes the header and the plan and syncs them; a failure means nothing may be renamed.
    // stamps, when given, go with the items of the same place.
    Status begin(const BatchHeader &header, std::vector<Step> items,
                 const std::vector<ItemStamp> &stamps = {});
    // Item i (0-based) is about to take a temporary name; handed to the system at once.
    void moving(size_t i, const QString &folder, const QString &temporaryName);
    // Item i was renamed from one name to another in folder (which differs from the plan's
    // when a folder renamed before it held the item).
    void renamed(size_t i, const QString &folder, const QString &from, const QString &to);
    void failed(size_t i, const QString &description);
    // The end line, with the counts of items; the files are synced and closed.
    Status finish(bool completed, qint64 done, qint64 failed, const QDateTime &time);
    // Hands what is buffered to the system (between slices of a run).
    void flush();
    // flush() when a few milliseconds passed since the last: a run taken one rename at a time
    // (a command line that stops right after the rename under way) would otherwise pay a write
    // per rename and file. What a kill takes from the end, an undo finds on the disk.
    void flushNowAndThen();
    // The first failure to write any of the files: from then on the record is incomplete.
    Status status() const;

private:
    void append(const QString &line);
    void append(const QByteArray &lines);

    std::vector<BatchFile *> m_files;
    std::vector<Step> m_items;
    QElapsedTimer m_sinceFlush;
    QByteArray m_line; // each outcome's line is made here, its room kept from one to the next
};

// One rename that was made (or, for a batch whose end is missing, found made on the disk).
struct MadeStep
{
    size_t item = 0;
    QString folder;
    QString from;
    QString to;
    bool undone = false;
};

// A rename batch as its record tells it.
struct Batch
{
    BatchHeader header;
    std::vector<Step> items;
    std::vector<MadeStep> made; // in the order they were made
    // Temporary names an item was about to take.
    std::vector<QStringList> moving;
    // The volume ID of each device number the items had, and each item's stamp where its
    // identity took a stat (by item; may be shorter than items).
    QHash<quint64, QString> volumes;
    std::vector<ItemStamp> stamps;
    // The apply reached its end line. Without one, the last renames may have happened without
    // their lines: settle() finds them on the disk.
    bool ended = false;
    bool completed = false;
};

struct ReadResult
{
    Batch batch;
    Status status;
};
// Reads a record as it stands, a line at a time within kRenameRecordLimits: refused when its
// file is not the user's own or others may write it, and when an item's folder is not the
// batch's folder or inside it or a name is not a single name.
ReadResult readRecord(const QString &path);
Batch fromLines(const std::vector<QJsonObject> &lines);
// A journal of the earlier single-document form, {"format": "corvane-rename-journal",
// "version": 1, "renames": [{"folder", "old", "new"}, ...]}, as a batch whose renames were all
// made and ended; it knows no identities, so its items are checked only by their names. Nothing
// when the file does not start as one (it is then read as a record).
std::optional<ReadResult> readEarlierForm(const QString &path);
// Whether path names item i of the batch (see ItemMatcher).
class BatchMatcher
{
public:
    explicit BatchMatcher(const Batch &batch) : m_batch(batch), m_matcher(batch.volumes) {}
    bool matches(size_t i, const QString &path) const
    {
        return m_matcher.matches(path, m_batch.items[i].item,
                                 i < m_batch.stamps.size() ? m_batch.stamps[i] : ItemStamp{});
    }

private:
    const Batch &m_batch;
    ItemMatcher m_matcher;
};
// Items with renames not undone (renamedItems, with the positions, is in BatchPositions.h),
// and items whose renames were all undone.
qint64 itemsLeftToUndo(const Batch &batch);
qint64 itemsUndone(const Batch &batch);

struct UndoLine
{
    bool ok = false;
    QString path;         // the item's path before the rename, which the undo restores
    QString description;  // why the rename back failed, or a note on one that went in
    QString text() const; // "Undo (OK)" or "Undo (Error)", TAB, the path[, TAB, the description]
};

// Asked once, before anything is renamed back, whether the items that only their inode number
// may tell (on a volume that came back under another device number, where neither the volume's
// ID nor the item's size and time decide) are the batch's own: true renames them back too. The
// question names them.
using UncertainQuestion = std::function<bool(const QString &question)>;

// Items that a newer batch changed since, and which batch.
using NewerChanges = QHash<ItemIdentity, QString>;

// Gives every item with renames not undone its name of before, one line per item. Each item is
// looked for by its identity where the batch may have left it (its new name, a temporary name
// of the batch, its old name), and the renames back are put in an order that frees each name
// before its turn, newest first where nothing waits: chains come apart from their end and
// cycles go through a temporary name, as at Apply, whatever order the record's lines are in.
// What comes back (and each temporary name, before it is taken) is noted in record (when
// open). An item that is not the one renamed, or that a newer batch changed, is an error and
// stays.
std::vector<UndoLine> undo(const Batch &batch, BatchFile *record, const NewerChanges &newer = {},
                           const UncertainQuestion &askUncertain = {});

// Where an undo taken a slice at a time stands: how many steps (made renames, or written tag
// files, newest first) it has looked at so far.
struct UndoPlan;
struct UndoCursor
{
    bool started = false;
    size_t looked = 0;
    // A rename batch's undo, worked out from where its items are when it starts.
    std::shared_ptr<UndoPlan> plan;
    // Without one, items that only their inode number may tell are left, each an error.
    UncertainQuestion askUncertain;
};
// An undo stopped early: the steps of a cycle under way, whose first item is on a temporary
// name, are made to its end, so that each item has a name of the batch's; what they give is
// added to lines.
void finishCycle(const Batch &batch, BatchFile *record, UndoCursor &cursor,
                 std::vector<UndoLine> &lines);
// The same undo until the deadline passes (after at least one step) or every step is looked at;
// the lines are added to lines. True once the undo is complete.
bool undoSome(const Batch &batch, BatchFile *record, const NewerChanges &newer, UndoCursor &cursor,
              QDeadlineTimer deadline, std::vector<UndoLine> &lines);
// The state line an undo appends at its end.
QString undoStateLine(qint64 undone, qint64 left, const QDateTime &time);

} // namespace RenameJournal

} // namespace corvane
