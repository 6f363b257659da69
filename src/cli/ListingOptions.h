#pragma once

#include "CommandParser.h"
#include "common/Result.h"

#include <QString>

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
    QString folder;     // as CurrentFolder: absolute, ending with "/"
    QString error;      // a usage error or a folder that cannot be listed
    bool usage = false; // error is about the arguments: shown with the command's synopsis
};

enum class Cells { All, ForRenaming };

// Fills the grid from the command's DIR exactly as the window's search does, or from the list
// of paths, then sorts and ticks the rows as the options say. ForRenaming leaves the Size, Type
// and Modified cells of files empty unless --sort needs one: renaming reads none of them, and
// they cost most of a listing.
ListedFolder listRows(const CommandParser &parser, FileGrid &grid, Cells cells = Cells::All);

} // namespace corvane::cli
