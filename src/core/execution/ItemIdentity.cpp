#include "execution/ItemIdentity.h"

#include "common/NameBytes.h"

#include <cstring>
#include <sys/stat.h>
#include <sys/vfs.h>

namespace corvane {

ItemIdentity identityOf(const QString &path)
{
    struct stat status;
    if (::lstat(nameToBytes(path).constData(), &status) != 0)
        return {};
    return {quint64(status.st_dev), quint64(status.st_ino)};
}

QString volumeIdOf(const QString &path)
{
    struct statfs system;
    if (::statfs(nameToBytes(path).constData(), &system) != 0)
        return {};
    quint32 parts[2];
    static_assert(sizeof parts == sizeof system.f_fsid);
    std::memcpy(parts, &system.f_fsid, sizeof parts);
    if (parts[0] == 0 && parts[1] == 0)
        return {};
    return QString::number(parts[0], 16) + QLatin1Char('-') + QString::number(parts[1], 16);
}

bool ItemMatcher::matches(const QString &path, const ItemIdentity &recorded,
                          const ItemStamp &stamp) const
{
    struct stat status;
    if (!recorded.known() || ::lstat(nameToBytes(path).constData(), &status) != 0)
        return false;
    const quint64 device = quint64(status.st_dev);
    if (device == recorded.device)
        return quint64(status.st_ino) == recorded.inode;
    // Another device number: the volume may be the same one, mounted anew.
    if (quint64(status.st_ino) == recorded.inode) {
        const QString was = m_volumes.value(recorded.device);
        if (!was.isEmpty()) {
            auto now = m_currentVolumes.constFind(device);
            if (now == m_currentVolumes.cend())
                now = m_currentVolumes.insert(device, volumeIdOf(path));
            if (*now == was)
                return true;
        }
    }
    return stamp.known() && !S_ISDIR(status.st_mode) &&
           ItemStamp{qint64(status.st_size), qint64(status.st_mtim.tv_sec),
                     qint64(status.st_mtim.tv_nsec)} == stamp;
}

} // namespace corvane
