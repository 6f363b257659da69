#pragma once

#include "common/Messages.h"

#include <QString>

namespace corvane {

// What the window asks the desktop to open or show for the user.
enum class ShellAction {
    Open,                 // "Open": the item with its default program
    Properties,           // "Properties..."
    ShowContainingFolder, // "Show Containing Folder"
    Help,                 // "Corvane Help": the user guide
    ReportBug,            // "Report Corvane bug": the bug-report template
    SupportPage,          // "Internet Support Page"
};

// The message when the desktop could not do it: what failed, and the path or address, so the
// user can open it by hand. An empty target means the shipped file is missing; fileName then
// names it.
UserMessage shellActionFailure(ShellAction action, const QString &target,
                               const QString &fileName = {});

} // namespace corvane
