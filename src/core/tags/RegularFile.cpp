#include "tags/RegularFile.h"

#include "common/NameBytes.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

namespace {

template <typename T> T closeWithFailure(int fd, const QString &description)
{
    ::close(fd);
    return T::failure(description);
}

int openExisting(const QString &path, bool forWriting)
{
    // Non-blocking only for the open itself: a FIFO without a writer must not hold it up.
    const int flags = (forWriting ? O_RDWR | O_NOFOLLOW : O_RDONLY) | O_NONBLOCK | O_CLOEXEC;
    return ::open(nameToBytes(path).constData(), flags);
}

// The file a link names, by its own path; empty when there is none.
QString resolvedPath(const QString &path)
{
    char *resolved = ::realpath(nameToBytes(path).constData(), nullptr);
    if (!resolved)
        return QString();
    const QString name = nameFromBytes(resolved, static_cast<qsizetype>(std::strlen(resolved)));
    std::free(resolved);
    return name;
}

} // namespace

Result<RegularDescriptor> openRegularDescriptor(const QString &path, bool forWriting)
{
    using Opened = Result<RegularDescriptor>;
    QString opened = path;
    int fd = openExisting(opened, forWriting);
    // Only a link refuses to open without being followed; the look-up it costs is made for
    // links alone.
    if (fd < 0 && forWriting && errno == ELOOP) {
        opened = resolvedPath(path);
        if (opened.isEmpty())
            errno = ENOENT;
        else
            fd = openExisting(opened, forWriting);
    }
    if (fd < 0)
        return Opened::failure(qt_error_string(errno));
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0)
        return closeWithFailure<Opened>(fd, qt_error_string(errno));
    if (S_ISDIR(info.st_mode))
        return closeWithFailure<Opened>(fd, qt_error_string(EISDIR));
    if (!S_ISREG(info.st_mode))
        return closeWithFailure<Opened>(fd, QStringLiteral("Not a regular file"));
    // A file nobody may write to was made read-only on purpose; a privileged user could
    // still open it, but a tag write must not override that choice.
    if (forWriting && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return closeWithFailure<Opened>(
            fd, QStringLiteral("The file is read-only: no one has permission to write to it"));
    // The non-blocking flag has no effect on reads and writes of a regular file, so it stays
    // (clearing it would cost a call per file).
    return Opened::success(RegularDescriptor{fd, opened, info});
}

Status openRegularFile(QFile &file, QIODevice::OpenMode mode)
{
    const Result<RegularDescriptor> opened =
        openRegularDescriptor(file.fileName(), mode.testFlag(QIODevice::WriteOnly));
    if (!opened)
        return Status::failure(opened.error());
    // QFile is told nothing of the flag; cleared, so it sees the descriptor as it opens one.
    // O_NONBLOCK is the only status flag the open set, so clearing them all needs no F_GETFL.
    if (::fcntl(opened.value().fd, F_SETFL, 0) != 0)
        return closeWithFailure<Status>(opened.value().fd, qt_error_string(errno));
    mode &= ~(QIODevice::ExistingOnly | QIODevice::NewOnly);
    if (!file.open(opened.value().fd, mode, QFileDevice::AutoCloseHandle))
        return closeWithFailure<Status>(opened.value().fd, file.errorString());
    return Status::success();
}

} // namespace corvane
