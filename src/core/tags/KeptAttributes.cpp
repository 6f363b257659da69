#include "tags/KeptAttributes.h"

#include "common/SystemError.h"

#include <QString>

#include <cerrno>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace corvane {

namespace {

Status failure(const QString &what)
{
    return Status::failure(what + QStringLiteral(": ") + systemErrorText(errno));
}

// What a file system or a lack of privilege refuses without anything being lost.
bool cannotBeKeptHere(int error)
{
    return error == EPERM || error == ENOSYS || error == EOPNOTSUPP || error == EINVAL;
}

// Attributes that only the system or a privileged process may set; an ordinary user's copy
// goes without them, as any copy that user makes would.
bool isPrivilegedNamespace(const char *name)
{
    return std::strncmp(name, "security.", 9) == 0 || std::strncmp(name, "trusted.", 8) == 0;
}

Status keepExtendedAttributes(int original, int to)
{
    QByteArray names;
    for (;;) {
        const ssize_t length = ::flistxattr(original, nullptr, 0);
        if (length < 0)
            return errno == EOPNOTSUPP || errno == ENOSYS
                       ? Status::success()
                       : failure(QStringLiteral("Cannot read the extended attributes of the file"));
        if (length == 0)
            return Status::success();
        names.resize(length);
        const ssize_t got = ::flistxattr(original, names.data(), static_cast<size_t>(names.size()));
        if (got >= 0) {
            names.resize(got);
            break;
        }
        // The list grew between the two calls.
        if (errno != ERANGE)
            return failure(QStringLiteral("Cannot read the extended attributes of the file"));
    }

    QByteArray value;
    for (qsizetype at = 0; at < names.size();) {
        const char *name = names.constData() + at;
        at += static_cast<qsizetype>(std::strlen(name)) + 1;
        ssize_t length = ::fgetxattr(original, name, nullptr, 0);
        if (length >= 0) {
            value.resize(length);
            length = ::fgetxattr(original, name, value.data(), static_cast<size_t>(value.size()));
        }
        if (length < 0) {
            // Gone since the list was read, or not readable by this process: nothing to copy.
            if (errno == ENODATA || (errno == EPERM || errno == EACCES))
                continue;
            return failure(QStringLiteral("Cannot read the extended attribute ") +
                           QString::fromLocal8Bit(name) + QStringLiteral(" of the file"));
        }
        if (::fsetxattr(to, name, value.constData(), static_cast<size_t>(length), 0) != 0 &&
            !(isPrivilegedNamespace(name) && cannotBeKeptHere(errno)))
            return failure(QStringLiteral("Cannot keep the extended attribute ") +
                           QString::fromLocal8Bit(name) + QStringLiteral(" of the file"));
    }
    return Status::success();
}

QString userName(uid_t uid)
{
    const struct passwd *user = ::getpwuid(uid);
    return user ? QString::fromLocal8Bit(user->pw_name) : QString::number(uid);
}

QString groupName(gid_t gid)
{
    const struct group *group = ::getgrgid(gid);
    return group ? QString::fromLocal8Bit(group->gr_name) : QString::number(gid);
}

// What the user is told when the replacement could not keep the original's owner or group.
void noteLostOwnership(const struct stat &info, int to, QStringList *notes)
{
    struct stat now = {};
    if (!notes || ::fstat(to, &now) != 0)
        return;
    if (now.st_uid != info.st_uid)
        *notes << QStringLiteral("The owner %1 could not be kept: the file belongs to %2 now")
                      .arg(userName(info.st_uid), userName(now.st_uid));
    if (now.st_gid != info.st_gid)
        *notes << QStringLiteral("The group %1 could not be kept: the file is in the group %2 now")
                      .arg(groupName(info.st_gid), groupName(now.st_gid));
}

} // namespace

Status keepOwnerModeAndAttributes(int original, const struct stat &info, int to, QStringList *notes)
{
    // A new file mostly has its owner, group and mode right already (made by the owner, with
    // the mode asked for when it was made); what it has right is not set again.
    struct stat now = {};
    const bool known = ::fstat(to, &now) == 0;
    const bool ownerDiffers = !known || now.st_uid != info.st_uid || now.st_gid != info.st_gid;
    // Only a privileged process may give a file away; any owner may pick one of its groups.
    if (ownerDiffers && ::fchown(to, info.st_uid, info.st_gid) != 0) {
        if (!cannotBeKeptHere(errno))
            return failure(QStringLiteral("Cannot keep the owner of the file"));
        if (::fchown(to, static_cast<uid_t>(-1), info.st_gid) != 0 && !cannotBeKeptHere(errno))
            return failure(QStringLiteral("Cannot keep the group of the file"));
        noteLostOwnership(info, to, notes);
    }
    // After the owner: changing it clears the set-user and set-group bits.
    if ((ownerDiffers || (now.st_mode & 07777) != (info.st_mode & 07777)) &&
        ::fchmod(to, info.st_mode & 07777) != 0 && !cannotBeKeptHere(errno))
        return failure(QStringLiteral("Cannot set the permissions of the replacement file"));
    return keepExtendedAttributes(original, to);
}

} // namespace corvane
