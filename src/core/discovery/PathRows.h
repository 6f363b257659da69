#pragma once

#include "discovery/FileGrid.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace corvane {

class FileTypeNames;

// Grid rows for items named one by one (a list of paths given to the command line or the
// window, or dropped on it) instead of listed from one folder. Each row keeps its own folder,
// so renames happen where the items lie.
struct PathRows
{
    std::vector<GridRow> rows; // in the given order, every row ticked; empty on an error
    QString error;             // the first path that names no item, and why
};

// Relative paths are taken from workingFolder. A path given twice gives one row. Every path
// must name an existing item: one that does not is an error before any row is made, so a typing
// error in a list cannot leave half a batch. fileDetails as for a folder listing.
PathRows rowsForPaths(const std::vector<QByteArray> &paths, const QString &workingFolder,
                      bool fileDetails = true, FileTypeNames *typeNames = nullptr);
PathRows rowsForPaths(const QStringList &paths, const QString &workingFolder,
                      bool fileDetails = true, FileTypeNames *typeNames = nullptr);

} // namespace corvane
