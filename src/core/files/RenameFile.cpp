#include "files/RenameFile.h"

#include "common/NameBytes.h"
#include "common/SystemError.h"
#include "files/FileSystemCalls.h"
#include "files/NameRules.h"

#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace corvane {

namespace {

int systemRenameNoReplace(const char *from, const char *to)
{
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

int systemLstat(const char *path, struct stat *result)
{
    return ::lstat(path, result);
}

QString describe(int error)
{
    return systemErrorText(error);
}

bool refusesFlag(int error)
{
    return error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP;
}

bool refusesLinks(int error)
{
    return error == EPERM || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP ||
           error == EMLINK;
}

qsizetype nameStart(const QString &path)
{
    return path.lastIndexOf(QLatin1Char('/')) + 1;
}

enum class NameRule { NewName, RestoredName };

Status checkRename(const QString &oldPath, const QString &newPath, NameRule rule)
{
    if (oldPath.contains(QChar(0)))
        return Status::failure(QStringLiteral("The name of the item contains a NUL character."));
    const QString folder = oldPath.left(nameStart(oldPath));
    if (!newPath.startsWith(folder))
        return Status::failure(QStringLiteral("The new name must stay in the folder of the item."));
    const QStringView name = QStringView(newPath).mid(folder.size());
    return rule == NameRule::NewName ? checkNewName(name) : checkRestoredName(name);
}

// Returns 0 or the errno of the failure; never replaces an existing item.
int renameNoReplace(const FileSystemCalls &calls, const char *from, const char *to)
{
    if (calls.renameNoReplace(from, to) == 0)
        return 0;
    if (const int error = errno; !refusesFlag(error))
        return error;

    struct stat source
    {
    };
    if (calls.lstat(from, &source) != 0)
        return errno;
    if (!S_ISDIR(source.st_mode)) {
        if (calls.link(from, to) == 0) {
            if (calls.unlink(from) == 0)
                return 0;
            const int error = errno;
            calls.unlink(to);
            return error;
        }
        if (const int error = errno; !refusesLinks(error))
            return error;
    }
    // Neither the flag nor links: the narrowest window left is a check just before the rename.
    struct stat target
    {
    };
    if (calls.lstat(to, &target) == 0)
        return EEXIST;
    if (errno != ENOENT)
        return errno;
    return calls.rename(from, to) == 0 ? 0 : errno;
}

// On a file system that folds case, "a.txt" and "A.txt" name the same item, so the target
// seems to exist already. Some (FAT through FUSE) even show the two names with different inode
// numbers, so only the names tell: the rename is tried once through a temporary name, and if
// the last step meets another item, the item goes back to its name.
bool isCaseChange(const QString &oldPath, const QString &newPath)
{
    const QString oldName = oldPath.mid(nameStart(oldPath));
    const QString newName = newPath.mid(nameStart(newPath));
    return oldName != newName && oldName.compare(newName, Qt::CaseInsensitive) == 0;
}

int renameThroughTemporary(const FileSystemCalls &calls, const QString &oldPath, const char *from,
                           const char *to)
{
    const QString folder = oldPath.left(nameStart(oldPath));
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString temporaryPath = folder + temporaryName();
        const QByteArray temporary = nameToBytes(temporaryPath);
        const int error = renameNoReplace(calls, from, temporary.constData());
        if (error == EEXIST)
            continue;
        if (error != 0)
            return error;
        const int finalError = renameNoReplace(calls, temporary.constData(), to);
        if (finalError != 0)
            renameNoReplace(calls, temporary.constData(), from);
        return finalError;
    }
    return EEXIST;
}

} // namespace

QString temporaryName()
{
    return QStringLiteral(".corvane-") +
           QString::number(QRandomGenerator::global()->generate64(), 36) + QStringLiteral(".tmp");
}

const FileSystemCalls &FileSystemCalls::system()
{
    static const FileSystemCalls calls{systemRenameNoReplace, ::link, ::unlink, ::rename,
                                       systemLstat};
    return calls;
}

namespace {

Status renameItem(const QString &oldPath, const QString &newPath, const FileSystemCalls &calls,
                  NameRule rule)
{
    const QByteArray from = nameToBytes(oldPath);
    const QByteArray to = nameToBytes(newPath);
    if (oldPath == newPath && !oldPath.contains(QChar(0))) {
        // The item already has the name: nothing to do, as long as it is there. No rule about
        // new names applies to the name the item has.
        struct stat source
        {
        };
        if (calls.lstat(from.constData(), &source) != 0)
            return Status::failure(describe(errno));
        return Status::success();
    }
    if (Status allowed = checkRename(oldPath, newPath, rule); !allowed)
        return allowed;

    int error = renameNoReplace(calls, from.constData(), to.constData());
    if (error == EEXIST && isCaseChange(oldPath, newPath))
        error = renameThroughTemporary(calls, oldPath, from.constData(), to.constData());
    if (error != 0)
        return Status::failure(describe(error));
    return Status::success();
}

} // namespace

Status RenameFile(const QString &oldPath, const QString &newPath, const FileSystemCalls &calls)
{
    return renameItem(oldPath, newPath, calls, NameRule::NewName);
}

Status RestoreName(const QString &currentPath, const QString &originalPath,
                   const FileSystemCalls &calls)
{
    return renameItem(currentPath, originalPath, calls, NameRule::RestoredName);
}

Status RenameFile(const QString &oldPath, const QString &newPath)
{
    return RenameFile(oldPath, newPath, FileSystemCalls::system());
}

Status RestoreName(const QString &currentPath, const QString &originalPath)
{
    return RestoreName(currentPath, originalPath, FileSystemCalls::system());
}

} // namespace corvane
