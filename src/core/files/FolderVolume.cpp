#include "files/FolderVolume.h"

#include "common/NameBytes.h"

#include <QByteArray>
#include <QFile>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace corvane {

namespace {

constexpr long kMsdosMagic = 0x4d44;
constexpr long kExfatMagic = 0x2011BAB0;
constexpr long kNtfs3Magic = 0x7366746e;
constexpr long kNtfsMagic = 0x5346544e;
constexpr long kCifsMagic = 0xFF534D42;
constexpr long kSmb2Magic = 0xFE534D42;
constexpr long kFuseMagic = 0x65735546;
#ifndef FS_CASEFOLD_FL
constexpr int FS_CASEFOLD_FL = 0x40000000;
#endif

FolderVolume windowsVolume(VolumeFormat format)
{
    return FolderVolume{true, format};
}

// "fuse.fusefat", "fuseblk.exfat", "fuse.ntfs-3g": the name after the dot is what the driver
// calls itself; a bare "fuseblk" is a block device whose driver gave no name, which in practice
// is ntfs-3g or exfat-fuse.
FolderVolume volumeOfFuseType(QByteArrayView type)
{
    if (type == "fuseblk")
        return windowsVolume(VolumeFormat::NtfsOrExfat);
    const qsizetype dot = type.indexOf('.');
    if (dot < 0)
        return {};
    const QByteArrayView driver = type.sliced(dot + 1);
    for (const char *fat : {"fusefat", "vfat", "msdos", "dosfs", "fat"}) {
        if (driver == fat)
            return windowsVolume(VolumeFormat::Fat);
    }
    for (const char *exfat : {"exfat", "exfat-fuse"}) {
        if (driver == exfat)
            return windowsVolume(VolumeFormat::Exfat);
    }
    for (const char *ntfs : {"ntfs", "ntfs3", "ntfs-3g", "lowntfs-3g"}) {
        if (driver == ntfs)
            return windowsVolume(VolumeFormat::Ntfs);
    }
    return {};
}

// The mount table's type of the mount that holds the device.
QByteArray fuseMountType(dev_t device)
{
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return {};
    const QByteArray wanted =
        QByteArray::number(major(device)) + ':' + QByteArray::number(minor(device));
    const QByteArray contents = table.readAll();
    for (const QByteArray &line : contents.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 3 || fields[2] != wanted)
            continue;
        const qsizetype separator = fields.indexOf("-");
        if (separator < 0 || separator + 1 >= fields.size())
            return {};
        return fields[separator + 1];
    }
    return {};
}

} // namespace

FolderVolume volumeOfType(long statfsType, QByteArrayView mountType)
{
    switch (statfsType) {
    case kMsdosMagic:
        return windowsVolume(VolumeFormat::Fat);
    case kExfatMagic:
        return windowsVolume(VolumeFormat::Exfat);
    case kNtfs3Magic:
    case kNtfsMagic:
        return windowsVolume(VolumeFormat::Ntfs);
    case kCifsMagic:
    case kSmb2Magic:
        return FolderVolume{true, VolumeFormat::Plain};
    case kFuseMagic:
        return volumeOfFuseType(mountType);
    default:
        return {};
    }
}

QString volumeFormatName(VolumeFormat format)
{
    switch (format) {
    case VolumeFormat::Plain:
        break;
    case VolumeFormat::Fat:
        return QStringLiteral("FAT");
    case VolumeFormat::Exfat:
        return QStringLiteral("exFAT");
    case VolumeFormat::Ntfs:
        return QStringLiteral("NTFS");
    case VolumeFormat::NtfsOrExfat:
        return QStringLiteral("NTFS or exFAT");
    }
    return {};
}

FolderVolume folderVolume(const QString &folder)
{
    const QByteArray path = nameToBytes(folder.isEmpty() ? QStringLiteral("/") : folder);
    struct statfs info
    {
    };
    if (::statfs(path.constData(), &info) != 0)
        return {};
    const long type = static_cast<long>(info.f_type);
    if (type == kFuseMagic) {
        struct stat status
        {
        };
        if (::stat(path.constData(), &status) != 0)
            return {};
        return volumeOfType(type, fuseMountType(status.st_dev));
    }
    FolderVolume volume = volumeOfType(type);
    if (volume.foldsCase)
        return volume;
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return volume;
    int flags = 0;
    volume.foldsCase = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_CASEFOLD_FL);
    ::close(fd);
    return volume;
}

} // namespace corvane
