#include "settings/StateFolder.h"

#include "common/SystemError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

QString userStateFolder()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(base) + QStringLiteral("/corvane");
}

bool makeUserStateFolder(const QString &folder)
{
    if (QFileInfo(folder).isDir())
        return true;
    if (!QDir().mkpath(folder))
        return false;
    return QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

Status checkPrivateFolder(const QString &folder)
{
    struct stat status;
    if (::lstat(QFile::encodeName(folder).constData(), &status) != 0)
        return errno == ENOENT ? Status::success()
                               : Status::failure(QStringLiteral("Unable to use the folder %1: %2")
                                                     .arg(folder, systemErrorText(errno)));
    if (S_ISLNK(status.st_mode))
        return Status::failure(
            QStringLiteral("The folder %1 is a symbolic link; it is not used.").arg(folder));
    if (!S_ISDIR(status.st_mode))
        return Status::failure(QStringLiteral("%1 is not a folder; it is not used.").arg(folder));
    if (status.st_uid != ::geteuid())
        return Status::failure(
            QStringLiteral("The folder %1 belongs to another user; it is not used.").arg(folder));
    // Write access for the group counts when the group is not the user's own (with a group of
    // one's own, the usual umask 002 makes every new folder group-writable).
    if ((status.st_mode & S_IWOTH) != 0 ||
        ((status.st_mode & S_IWGRP) != 0 && status.st_gid != ::getegid()))
        return Status::failure(
            QStringLiteral("The folder %1 may be written by other users; it is not used.")
                .arg(folder));
    return Status::success();
}

} // namespace corvane
