#pragma once

#include <QString>
#include <QStringList>

namespace corvane {

class FileGrid;
class FileTypeNames;

// Rows for a list of paths instead of a folder listing: one ticked row per existing path, in the
// given order, each in its own folder, with the same cells a listing writes (folders with their
// picture and time, files with size, type and time). Paths that do not exist get no row.
// Returns the "Files" panel's count text, as a listing reports it.
QString appendPathRows(FileGrid &grid, const QStringList &paths, FileTypeNames &typeNames);

} // namespace corvane
