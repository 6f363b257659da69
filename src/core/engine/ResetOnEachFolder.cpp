#include "engine/ResetOnEachFolder.h"

namespace corvane {

namespace {

bool restartsPerFolder(MethodTab tab)
{
    return tab == MethodTab::AlphaNumeric || tab == MethodTab::Date;
}

ResetOnEachFolderBox offered(ResetOnEachFolderBox box, MethodTab tab)
{
    box.visible = true;
    box.caption = resetOnEachFolderCaption(tab);
    return box;
}

ResetOnEachFolderBox withdrawn(ResetOnEachFolderBox box)
{
    box.visible = false;
    box.checked = false;
    return box;
}

} // namespace

QString resetOnEachFolderCaption(MethodTab tab)
{
    return tab == MethodTab::Date ? QStringLiteral("Reset Date on each folder")
                                  : QStringLiteral("Reset Number on each folder");
}

ResetOnEachFolderBox resetBoxAfterTabClick(ResetOnEachFolderBox box, MethodTab tab,
                                           bool includeSubfolders)
{
    if (restartsPerFolder(tab))
        return includeSubfolders ? offered(box, tab) : box;
    // The tag tab shares its page with the tag editor and leaves the box as it stands.
    if (tab == MethodTab::ID3Tag)
        return box;
    return withdrawn(box);
}

ResetOnEachFolderBox resetBoxAfterSubfolderClick(ResetOnEachFolderBox box, MethodTab tab,
                                                 bool includeSubfolders)
{
    if (!includeSubfolders)
        return withdrawn(box);
    // The caption follows the selected tab, also when the box was last shown for the other one.
    return restartsPerFolder(tab) ? offered(box, tab) : box;
}

} // namespace corvane
