#pragma once

#include "common/Status.h"
#include "execution/BatchFile.h"
#include "execution/RenameJournal.h"
#include "history/History.h"
#include "history/TagBatch.h"

#include <QDeadlineTimer>

#include <QString>

#include <functional>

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
UndoResult undo(const QString &id, const QString &historyFolder = folder(),
                const StepWatch &eachStep = {});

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

    // Works until the deadline passes (after at least one item) or the undo ends.
    void run(QDeadlineTimer deadline);
    bool done() const { return m_done; }
    // Items looked at so far, of all the batch has.
    int stepsDone() const { return int(m_cursor.looked); }
    int stepCount() const { return int(m_steps); }
    const UndoResult &result() const { return m_result; }

private:
    void begin(const Summary &summary, const Listing &listing, size_t index);
    void finish();
    void noteInHistory();

    bool m_plain = false;
    bool m_done = false;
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
                       const StepWatch &eachStep = {});

} // namespace corvane::History
