#pragma once

#include "common/RareText.h"

#include <QString>

namespace corvane {

// One rename record: a checked row's name at preview time and the name it is to get.
struct CFile
{
    QString OriginalFile;   // name with extension, without folder
    QString NewFile;        // name with extension, without folder
    qint32 RowLocation = 0; // the grid row (1-based) at preview time
    // The item's folder at preview time (the row's "Location"). Apply, Undo and the log use it,
    // so items listed from subfolders are renamed where they lie.
    QString Location;
    // After Apply, a record is one rename as it was made; a rename through a temporary name (a
    // cycle such as a swap) is two, each naming the temporary name on one side.
    enum class Step : quint8 { Whole, ToTemporary, FromTemporary };
    Step step = Step::Whole;
    // A file that follows the record of its row (a photo's sidecar or JPEG twin, see
    // Companions.h): it has no row of its own, and its row's cells show the row's own item.
    bool Companion = false;
    // Why the method could make no new name for the row (NewFile is then the old name): the
    // check reports it as the row's problem and Apply fails the row without trying it.
    RareText methodError{};
    // What the method lacked for this row ("no capture time"), or empty. Such a record whose
    // new name is its old name is left unchanged: Apply does not rename it.
    RareText Missing = {};
    bool leftUnchanged() const { return !Missing.isEmpty() && NewFile == OriginalFile; }
};

} // namespace corvane
