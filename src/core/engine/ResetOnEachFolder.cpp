#include "engine/ResetOnEachFolder.h"

#include "common/Translations.h"
#include "engine/MethodTable.h"
#include "engine/MethodUnit.h"
#include "engine/methods/AlphaNumericMethod.h"

namespace corvane {

namespace {

bool restartsPerFolder(MethodTab tab)
{
    return methodUnit(tab).resetOnEachFolderCaption != nullptr;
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
    // The box keeps the numbering's caption while a method that does not restart is selected.
    const char *caption = methodUnit(tab).resetOnEachFolderCaption;
    return shownText(caption != nullptr ? caption : alphaNumericMethod.resetOnEachFolderCaption);
}

ResetOnEachFolderBox resetBoxAfterTabClick(ResetOnEachFolderBox box, MethodTab tab,
                                           bool includeSubfolders)
{
    if (restartsPerFolder(tab))
        return includeSubfolders ? offered(box, tab) : box;
    // The tag tab numbers tracks (its tag editor's Number tracks) folder by folder with it.
    if (tab == MethodTab::ID3Tag)
        return includeSubfolders ? offered(box, tab) : box;
    return withdrawn(box);
}

ResetOnEachFolderBox resetBoxAfterSubfolderClick(ResetOnEachFolderBox box, MethodTab tab,
                                                 bool includeSubfolders)
{
    if (!includeSubfolders)
        return withdrawn(box);
    // The caption follows the selected tab, also when the box was last shown for the other one.
    return restartsPerFolder(tab) || tab == MethodTab::ID3Tag ? offered(box, tab) : box;
}

} // namespace corvane
