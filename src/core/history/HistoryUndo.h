#pragma once

#include "common/Status.h"
#include "execution/RenameJournal.h"
#include "history/History.h"

#include <QString>

#include <vector>

namespace corvane::History {

struct UndoResult
{
    Status status; // the batch could not be undone at all (unknown, running, damaged)
    Summary batch; // which batch it was
    std::vector<RenameJournal::UndoLine> lines; // one per item, newest first
    QString advice; // how to go on when the newest batch is left with items that cannot be undone
    bool allOk() const;
};

// Undoes a batch of the history: the one with this ID, or with an empty ID the newest that is
// not undone. Items a newer batch changed since are errors that name it; what is left can be
// undone again later.
UndoResult undo(const QString &id, const QString &historyFolder = folder());

// Notes in a batch's record which of its renames the window's Undo took back (the items found
// under their names of before), so the history shows it undone.
void noteUndone(const QString &id, const QString &historyFolder = folder());

// The same undo over a journal file the user kept (apply --journal); the history's record of
// the same batch notes what came back.
UndoResult undoJournal(const QString &path, const QString &historyFolder = folder());

} // namespace corvane::History
