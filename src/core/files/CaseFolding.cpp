#include "files/CaseFolding.h"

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
constexpr long kCifsMagic = 0xFF534D42;
constexpr long kSmb2Magic = 0xFE534D42;
constexpr long kFuseMagic = 0x65735546;
#ifndef FS_CASEFOLD_FL
constexpr int FS_CASEFOLD_FL = 0x40000000;
#endif

// FUSE says nothing of the file system behind it: the mount table names it ("fuse.fusefat").
bool fuseMountFoldsCase(dev_t device)
{
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QByteArray wanted =
        QByteArray::number(major(device)) + ':' + QByteArray::number(minor(device));
    const QByteArray contents = table.readAll();
    for (const QByteArray &line : contents.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 3 || fields[2] != wanted)
            continue;
        const qsizetype separator = fields.indexOf("-");
        if (separator < 0 || separator + 1 >= fields.size())
            return false;
        const QByteArray type = fields[separator + 1];
        return type == "fuse.fusefat" || type == "fuse.exfat" || type == "fuseblk.exfat" ||
               type == "fuse.vfat" || type == "fuse.dosfs";
    }
    return false;
}

} // namespace

bool folderFoldsCase(const QString &folder)
{
    const QByteArray path = nameToBytes(folder.isEmpty() ? QStringLiteral("/") : folder);
    struct statfs info
    {
    };
    if (::statfs(path.constData(), &info) != 0)
        return false;
    const long type = static_cast<long>(info.f_type);
    if (type == kMsdosMagic || type == kExfatMagic || type == kNtfs3Magic || type == kCifsMagic ||
        type == kSmb2Magic)
        return true;
    if (type == kFuseMagic) {
        struct stat status
        {
        };
        return ::stat(path.constData(), &status) == 0 && fuseMountFoldsCase(status.st_dev);
    }
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    const bool folds = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_CASEFOLD_FL);
    ::close(fd);
    return folds;
}

} // namespace corvane
