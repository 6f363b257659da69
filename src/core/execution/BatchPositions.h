#pragma once

#include "execution/RenameJournal.h"

#include <QHash>
#include <QString>

#include <vector>

namespace corvane::RenameJournal {

// Where an item whose renames went unrecorded would be now: the items renamed before it carry
// it along when they are folders that hold it. Looked up by the folder's ancestors, so a batch
// of many such items costs no more than one pass over it.
class Relocations
{
public:
    explicit Relocations(const Batch &batch);
    QString currentFolder(const QString &planned) const;

private:
    QHash<QString, QString> m_renamed;
};

// The name the record says an item has now, and in which folder.
struct Position
{
    QString folder;
    QString name;
};
std::vector<Position> recordedPositions(const Batch &batch);

// A record read as readRecord reads it, then settled.
ReadResult read(const QString &path);
// For a batch whose end is missing: each item is looked for by its identity where the record
// says it is, under its new name, a temporary name it was taking and its old name; a rename
// whose line was lost is added as made. Never guessed: an item not found stays as recorded.
void settle(Batch &batch);
// Items renamed: now under their new name by the record.
qint64 renamedItems(const Batch &batch);

} // namespace corvane::RenameJournal
