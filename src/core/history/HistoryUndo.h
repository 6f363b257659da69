#pragma once

#include "common/Status.h"
#include "execution/BatchFile.h"
#include "execution/FolderLock.h"
#include "execution/RenameJournal.h"
#include "history/History.h"
#include "history/TagBatch.h"

#include <QDeadlineTimer>

#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include <vector>

namespace corvane::History {

struct UndoResult
{
    Status status; // the batch could not be undone at all (unknown, running, damaged)
    Summary batch; // which batch it was
    std::vector<RenameJournal::UndoLine> lines; // one per item, newest first
    QString advice; // how to go on when the newest batch is left with items that cannot be undone
    // The batch's record could not note what came back: the history still shows it as it was.
    QString recordError;
    // When items were left because a later batch changed them: the newest such batch's time,
    // as "2027-01-02 14:03".
    QString laterBatch;
    bool allOk() const;
};

// What the undo put back, for the status bar and the last line of the command line:
// "3 file(s) restored.", "Nothing was undone: ..." (see undoSummary); for a Set Tag batch
// "2 file(s) restored successfully.".
QString undoSummaryOf(const UndoResult &result);

// Undoes a batch of the history: the one with this ID, or with an empty ID the newest that is
// not undone. Items a newer batch changed since are errors that name it; what is left can be
// undone again later.
// eachStep, when given, is called before every step with the steps done so far (the steps are
// then made one at a time).
using StepWatch = std::function<void(int stepsDone)>;
// What a front end that runs an undo to its end takes part in.
struct UndoHooks
{
    StepWatch eachStep;
    // Whether items that only their inode number may tell are renamed back (see
    // RenameJournal::UncertainQuestion); without it they are left.
    RenameJournal::UncertainQuestion askUncertain;
    // Told the text to show when another Apply or Set Tag works in the batch's folder, before
    // the undo waits for it to finish.
    std::function<void(const QString &text)> waiting;
};
UndoResult undo(const QString &id, const QString &historyFolder = folder(),
                const UndoHooks &hooks = {});
// What the command line says when it left such items: how to take them.
QString uncertainAdvice();
// The caption of the window's button that renames them back too ("Cancel" leaves them).
QString uncertainButton();

// The same undo a slice at a time, for a front end that keeps its window responsive: the batch
// is chosen and its record opened at once, then run() works through its items, newest first.
class BatchUndo
{
public:
    explicit BatchUndo(const QString &id, const QString &historyFolder = folder());
    // A record of its own, such as a journal the user kept: no newer batch is looked at.
    explicit BatchUndo(const Summary &record);
    // A journal the user kept (apply --journal): the history's record of the same batch notes
    // what came back. A journal of the earlier form is undone at once.
    struct Journal
    {
        QString path;
    };
    BatchUndo(const Journal &journal, const QString &historyFolder = folder());

    // Asked before anything is renamed back; see RenameJournal::UncertainQuestion.
    void askUncertain(RenameJournal::UncertainQuestion ask)
    {
        m_cursor.askUncertain = std::move(ask);
    }
    // Takes the folder's lock at once, or tells waiting its text and waits as long as it takes:
    // for a front end that may block. Otherwise run() takes it, a slice at a time.
    void waitForFolder(const std::function<void(const QString &text)> &waiting);
    // Works until the deadline passes (after at least one item) or the undo ends. Like an Apply,
    // it first waits for another batch that works in the same folder.
    void run(QDeadlineTimer deadline);
    // Ends the undo between two items (a cycle under way through a temporary name first comes
    // round): the record says what came back, and the rest can be undone later.
    void finishEarly();
    bool done() const { return m_done; }
    // The text to show while another batch holds the folder; empty while it does not.
    QString waitingText() const;
    // Items looked at so far, of all the batch has.
    int stepsDone() const { return int(m_cursor.looked); }
    int stepCount() const { return int(m_steps); }
    const UndoResult &result() const { return m_result; }

private:
    void begin(const Summary &summary, const Listing &listing, size_t index);
    // Once the folder is the undo's: what the newer batches changed, and what unrecorded
    // writes left beside a tag batch's songs.
    void lookAtNewerBatches();
    void finish();
    void noteInHistory();

    bool m_plain = false;
    bool m_done = false;
    // A journal of the earlier form: nothing is recorded, in it or in the history.
    bool m_earlier = false;
    bool m_tags = false;
    UndoResult m_result;
    BatchFile m_record;
    RenameJournal::Batch m_renames;
    TagBatch::Batch m_tagWrites;
    RenameJournal::NewerChanges m_newer;
    // The times of the newer batches, by ID.
    QHash<QString, QDateTime> m_newerTimes;
    TagBatch::UndoneWrites m_undoneWrites;
    RenameJournal::UndoCursor m_cursor;
    size_t m_steps = 0;
    // The batches newer than this one, looked at once the folder is the undo's: one that works
    // there meanwhile has changed what it changed by then.
    Listing m_listing;
    size_t m_index = 0;
    // The folders the undo works in, each locked in turn, in one order.
    std::vector<std::unique_ptr<FolderLock>> m_locks;
    bool m_locked = false;
    // The history's record of a journal's batch, which notes what the undo of the journal did.
    QString m_historyFolder;
    QString m_journalPath;
};

// Notes in a batch's record which of its renames the window's Undo took back (the items found
// under their names of before), so the history shows it undone.
void noteUndone(const QString &id, const QString &historyFolder = folder());

// The same undo over a journal file the user kept (apply --journal); the history's record of
// the same batch notes what came back.
UndoResult undoJournal(const QString &path, const QString &historyFolder = folder(),
                       const UndoHooks &hooks = {});

} // namespace corvane::History
