#pragma once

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
};

} // namespace corvane
