#pragma once

#include <QHashFunctions>
#include <QString>
#include <QtGlobal>

namespace corvane {

// Which item a path names: its device and inode. A rename keeps them, so an undo can tell the
// item it renamed from another that took its name meanwhile.
struct ItemIdentity
{
    quint64 device = 0;
    quint64 inode = 0;

    bool known() const { return inode != 0; }
    friend bool operator==(const ItemIdentity &, const ItemIdentity &) = default;
};

// The identity of the item at path (not following a symbolic link); unknown when there is none.
ItemIdentity identityOf(const QString &path);

inline size_t qHash(const ItemIdentity &item, size_t seed = 0)
{
    return qHashMulti(seed, item.device, item.inode);
}

} // namespace corvane
