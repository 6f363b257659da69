#pragma once

#include <QHash>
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

// What else tells an item again when its volume comes back under another device number (a
// drive plugged in again, an image mounted anew), where its inode number may not survive
// either (FAT numbers its items at every mount): its size and modification time.
struct ItemStamp
{
    qint64 size = -1; // unknown
    qint64 seconds = 0;
    qint64 nanoseconds = 0;

    bool known() const { return size >= 0; }
    friend bool operator==(const ItemStamp &, const ItemStamp &) = default;
};

// The identity of a volume that stays when its device number changes: the file system's own
// ID (from its UUID on ext4, btrfs and most others), as hex; empty when the system gives none.
QString volumeIdOf(const QString &path);

// Tells whether a path names an item recorded with this identity and stamp: the same device
// and inode; or, on a volume whose device number changed, the same inode where the volume's
// ID is the one recorded, or the same size and modification time.
class ItemMatcher
{
public:
    // volumes: the recorded device numbers and the volume IDs they had.
    explicit ItemMatcher(QHash<quint64, QString> volumes = {}) : m_volumes(std::move(volumes)) {}
    bool matches(const QString &path, const ItemIdentity &recorded,
                 const ItemStamp &stamp = {}) const;

private:
    QHash<quint64, QString> m_volumes;
    mutable QHash<quint64, QString> m_currentVolumes; // by the device number it has now
};

inline size_t qHash(const ItemIdentity &item, size_t seed = 0)
{
    return qHashMulti(seed, item.device, item.inode);
}

} // namespace corvane
