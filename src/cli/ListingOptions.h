#pragma once

#include "CommandParser.h"

#include <QString>

namespace corvane {
class FileGrid;
}

namespace corvane::cli {

// The search area's options on the command line: --folders, --recurse, --hidden, --filter,
// --rows and --sort, and the folder to list.
void addListingOptions(CommandParser &parser);

struct ListedFolder
{
    QString folder; // as CurrentFolder: absolute, ending with "/"
    QString error;  // a usage error or a folder that cannot be listed
};

// Lists the folder into the grid exactly as the window's search does, then sorts and ticks
// the rows as the options say.
ListedFolder listFolder(const CommandParser &parser, const QString &folder, FileGrid &grid);

} // namespace corvane::cli
