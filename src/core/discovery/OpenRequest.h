#pragma once

#include "common/Messages.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace corvane {

class FileGrid;
class FileTypeNames;

// What the user pointed the program at, by arguments or by a drop: which folder to list and
// which rows to tick.
struct OpenRequest
{
    enum class Kind {
        Nothing, // no existing path
        Folder,  // select and list `folder`; with `names`, tick only those rows
        Items,   // the items themselves, each in its own folder (several folders)
    };
    Kind kind = Kind::Nothing;
    QString folder;      // Folder: the folder to list; Items: the folder of the first item
    QStringList names;   // Folder: the names of the files to tick (empty: leave every row ticked)
    QStringList items;   // Items: the full paths, in the order given
    QStringList missing; // given paths that do not exist
};

// One folder is listed; files that share one folder are listed from it with only their rows
// ticked; anything else (files from several folders, several folders) becomes one row per item,
// in the order given. Relative paths are taken from the current folder.
OpenRequest openRequestFor(const QStringList &paths);

// The message naming the paths that could not be opened; nothing when every path exists.
std::optional<UserMessage> missingPathsMessage(const OpenRequest &request);

// Fills the grid with one ticked row per item of an Items request, in the order given, and
// returns the "Files" panel's count text, as a listing reports it.
QString listRequestedItems(FileGrid &grid, const OpenRequest &request, FileTypeNames &typeNames);

// Ticks the rows of `folder` whose names are given and unticks every other row. Returns how
// many rows were ticked.
int tickOnly(FileGrid &grid, const QString &folder, const QStringList &names);

} // namespace corvane
