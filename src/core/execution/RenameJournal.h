#pragma once

#include "common/Status.h"

#include <QString>

#include <vector>

namespace corvane {

// One rename that succeeded: the folder it happened in (at that moment) and both names.
struct JournalEntry
{
    QString folder;
    QString originalName;
    QString newName;
};

// What a later undo needs, kept in a file: the renames of one apply in the order they were made.
// The file is written atomically, so a journal is either complete or not there at all.
namespace RenameJournal {

Status write(const QString &path, const std::vector<JournalEntry> &entries);
// Whether a journal could be written at path now, leaving nothing there: checked before the
// renames, so an apply that asks for a journal does not rename without being able to keep one.
Status checkWritable(const QString &path);

struct ReadResult
{
    std::vector<JournalEntry> entries;
    Status status;
};
ReadResult read(const QString &path);

struct UndoLine
{
    bool ok = false;
    QString path;         // the item's path before the apply, which the undo restores
    QString description;  // the system's description when the rename back failed
    QString text() const; // "Undo (OK)" or "Undo (Error)", TAB, the path[, TAB, the description]
};
// Renames every entry back, newest first, so chains and renamed folders come apart cleanly.
std::vector<UndoLine> undo(const std::vector<JournalEntry> &entries);

} // namespace RenameJournal

} // namespace corvane
