#include "execution/ItemIdentities.h"

#include "common/NameBytes.h"
#include "files/ItemPath.h"

#include <QHash>

#include <cstring>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace corvane {

namespace {

// Below this many items of a folder its listing would not pay for itself.
constexpr size_t kListedFrom = 64;
// A folder much larger than its items (a few picked from thousands) is not listed either: by
// the size a folder reports, about what its entries take, at most this many bytes per item.
constexpr qint64 kFolderBytesPerItem = 128;

// File systems whose listing gives every entry the inode number a stat of it gives (a folder
// aside: a mount point or a subvolume lists the inode underneath).
bool listsTrueInodes(const struct statfs &system)
{
    switch (static_cast<unsigned long>(system.f_type)) {
    case EXT4_SUPER_MAGIC: // ext2 and ext3 too
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case F2FS_SUPER_MAGIC:
        return true;
    default:
        return false;
    }
}

ItemIdentity statIdentity(int folder, const QByteArray &name, ItemStamp *stamp = nullptr)
{
    struct stat status;
    if (::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return {};
    if (stamp)
        *stamp = {qint64(status.st_size), qint64(status.st_mtim.tv_sec),
                  qint64(status.st_mtim.tv_nsec)};
    return {quint64(status.st_dev), quint64(status.st_ino)};
}

// The inode numbers of a folder's entries that are not folders, by name, from one reading of
// it: the names kept side by side in one block, so a large folder costs no allocation per entry.
class ListedInodes
{
public:
    // Nothing is listed without a folder (-1) or when it cannot be read.
    ListedInodes(int folder, size_t expected)
    {
        if (folder < 0)
            return;
        const int listing = ::dup(folder);
        if (listing < 0)
            return;
        DIR *dir = ::fdopendir(listing);
        if (!dir) {
            ::close(listing);
            return;
        }
        struct Entry
        {
            size_t offset;
            size_t size;
            quint64 inode;
        };
        std::vector<Entry> entries;
        entries.reserve(expected);
        while (const dirent *entry = ::readdir(dir)) {
            if (entry->d_type == DT_DIR || entry->d_type == DT_UNKNOWN)
                continue;
            const size_t size = std::strlen(entry->d_name);
            entries.push_back({m_names.size(), size, quint64(entry->d_ino)});
            m_names.append(entry->d_name, size);
        }
        ::closedir(dir);
        m_inodes.reserve(qsizetype(entries.size()));
        for (const Entry &entry : entries)
            m_inodes.emplace(QByteArrayView(m_names.data() + entry.offset, qsizetype(entry.size)),
                             entry.inode);
    }

    // The names are seen through views of m_names: the listing stays where it was made.
    ListedInodes(const ListedInodes &) = delete;
    ListedInodes &operator=(const ListedInodes &) = delete;

    bool isEmpty() const { return m_inodes.isEmpty(); }
    void clear() { m_inodes.clear(); }
    // The entry's inode number, or 0 when it is not listed.
    quint64 inode(const QByteArray &name) const { return m_inodes.value(QByteArrayView(name), 0); }

private:
    std::string m_names;
    QHash<QByteArrayView, quint64> m_inodes;
};

void identifyInFolder(QStringView folder, const std::vector<size_t> &members,
                      const std::vector<FolderItem> &items, std::vector<ItemIdentity> &identities,
                      std::vector<ItemStamp> *stamps)
{
    const int fd = ::open(nameToBytes(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        // A folder that may not be read can still let its items be looked at.
        for (const size_t i : members)
            identities[i] = identityOf(itemPath(folder.toString(), items[i].name.toString()));
        return;
    }
    struct stat folderStatus;
    struct statfs system;
    const bool listable = members.size() >= kListedFrom && ::fstat(fd, &folderStatus) == 0 &&
                          folderStatus.st_size <= qint64(members.size()) * kFolderBytesPerItem &&
                          ::fstatfs(fd, &system) == 0 && listsTrueInodes(system);
    ListedInodes listed(listable ? fd : -1, members.size());
    bool checked = false;
    QByteArray name;
    for (const size_t i : members) {
        name.resize(0);
        appendNameBytes(name, items[i].name);
        const quint64 inode = listed.isEmpty() ? 0 : listed.inode(name);
        if (inode == 0) {
            identities[i] = statIdentity(fd, name, stamps ? &(*stamps)[i] : nullptr);
            continue;
        }
        identities[i] = {quint64(folderStatus.st_dev), inode};
        if (!checked) {
            // One stat confirms that the listing tells this folder's items as a stat does.
            checked = true;
            if (const ItemIdentity stat = statIdentity(fd, name); stat != identities[i]) {
                identities[i] = stat;
                listed.clear();
            }
        }
    }
    ::close(fd);
}

} // namespace

std::vector<ItemIdentity> identitiesOf(const std::vector<FolderItem> &items,
                                       std::vector<ItemStamp> *stamps)
{
    std::vector<ItemIdentity> identities(items.size());
    if (stamps)
        stamps->assign(items.size(), ItemStamp{});
    QHash<QStringView, std::vector<size_t>> byFolder;
    for (size_t i = 0; i < items.size(); ++i)
        byFolder[folderKeyView(items[i].folder)].push_back(i);
    for (auto folder = byFolder.cbegin(); folder != byFolder.cend(); ++folder)
        identifyInFolder(folder.key(), folder.value(), items, identities, stamps);
    return identities;
}

} // namespace corvane
