#pragma once

#include "CommandParser.h"
#include "common/Result.h"

#include <QString>

namespace corvane {
class FileGrid;
}

namespace corvane::cli {

// The search area's options on the command line: --folders, --recurse, --hidden, --filter,
// --rows and --sort, and the folder to list.
void addListingOptions(CommandParser &parser);

enum class Cells { All, ForRenaming };

// Lists the folder into the grid exactly as the window's search does, then sorts and ticks
// the rows as the options say. ForRenaming leaves the Size, Type and Modified cells of files
// empty unless --sort needs one: renaming reads none of them, and they cost most of a listing.
// Gives the folder as CurrentFolder (absolute, ending with "/"), or a usage error or why the
// folder cannot be listed.
Result<QString> listFolder(const CommandParser &parser, const QString &folder, FileGrid &grid,
                           Cells cells = Cells::All);

} // namespace corvane::cli
