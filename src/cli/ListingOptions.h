#pragma once

#include "CommandParser.h"
#include "common/Result.h"
#include "common/Status.h"

#include <QString>

#include <functional>

namespace corvane {
class FileGrid;
}

namespace corvane::cli {

// The search area's options on the command line: --folders, --recurse, --hidden, --filter,
// --rows and --sort, and where the rows come from: the folder to list (DIR), or a list of paths
// (--files-from, --files-from-lines).
void addListingOptions(CommandParser &parser);

struct ListedFolder
{
    QString folder;        // as CurrentFolder: absolute, ending with "/"
    QString error;         // a usage error or a folder that cannot be listed
    bool usage = false;    // error is about the arguments: shown with the command's synopsis
    bool streamed = false; // the rows went to the caller's RowsListed as they were listed
};

// Takes the rows listed since the last call (all of the grid's rows, numbered from rowsBefore +
// 1 in the listing's order), which leave the grid afterwards; false stops the listing (the
// output has failed).
using RowsListed = std::function<bool(FileGrid &grid, int rowsBefore)>;

enum class Cells { All, ForRenaming };

// Fills the grid from the command's DIR exactly as the window's search does, or from the list
// of paths, then sorts and ticks the rows as the options say. ForRenaming leaves the Size, Type
// and Modified cells of files empty unless --sort needs one: renaming reads none of them, and
// they cost most of a listing.
//
// With streamed, a folder listing that is neither sorted nor given --rows hands its rows over as
// it goes, so the first of a million rows is printed at once and no more than a few are held.
// Every row of such a listing ends ticked.
// Sorts the grid by the column a --sort text names ("name", "size:desc"), as listRows does; a
// failure says why the text names none (a usage error).
Status sortGridBy(FileGrid &grid, const QString &text);

ListedFolder listRows(const CommandParser &parser, FileGrid &grid, Cells cells = Cells::All,
                      const RowsListed &streamed = {});

} // namespace corvane::cli
