#pragma once

#include "execution/ItemIdentity.h"

#include <QString>

#include <vector>

namespace corvane {

// An item by its folder and its name in it.
struct FolderItem
{
    QString folder;
    QString name;
};

// The identities of many items at once, in their order, as identityOf would give them one by
// one. A folder that holds many of them is read once, its entries' inode numbers taken from the
// listing where the file system keeps them the same as a stat's; any other item (a folder, which
// may be a mount point, or on another file system) costs one stat from its open folder.
std::vector<ItemIdentity> identitiesOf(const std::vector<FolderItem> &items);

} // namespace corvane
