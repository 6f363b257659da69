#pragma once

#include "execution/ItemIdentity.h"

#include <QStringView>

#include <vector>

namespace corvane {

// An item by its folder and its name in it, seen in texts that outlive the lookup.
struct FolderItem
{
    QStringView folder;
    QStringView name;
};

// The identities of many items at once, in their order, as identityOf would give them one by
// one. A folder that holds many of them is read once, its entries' inode numbers taken from the
// listing where the file system keeps them the same as a stat's; any other item (a folder, which
// may be a mount point, or on another file system) costs one stat from its open folder.
// With stamps, each item that costs a stat also gets its size and time (the others, known from
// the listing alone, stay unknown).
std::vector<ItemIdentity> identitiesOf(const std::vector<FolderItem> &items,
                                       std::vector<ItemStamp> *stamps = nullptr);

} // namespace corvane
