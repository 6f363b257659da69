#pragma once

#include "engine/MethodTab.h"

#include <QString>

namespace corvane {

// The search area's "reset on each folder" box. Only the numbering and the date method restart
// per folder, and only a listing with subfolders has more than one folder, so the box is
// offered to those two tabs while "Include Subfolder" is ticked, captioned after the method.
struct ResetOnEachFolderBox
{
    bool visible = false;
    bool checked = false;
    QString caption;
};

// "Reset Date on each folder" on the Date tab, "Reset Number on each folder" elsewhere.
QString resetOnEachFolderCaption(MethodTab tab);

// The box after a click on the tab strip that leaves tab selected. Hidden boxes are cleared,
// so a method that cannot restart never runs with the option ticked.
ResetOnEachFolderBox resetBoxAfterTabClick(ResetOnEachFolderBox box, MethodTab tab,
                                           bool includeSubfolders);
// The box after a click on "Include Subfolder" while tab is selected.
ResetOnEachFolderBox resetBoxAfterSubfolderClick(ResetOnEachFolderBox box, MethodTab tab,
                                                 bool includeSubfolders);

} // namespace corvane
