#include "tags/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

namespace {

Status closeWithFailure(int fd, const QString &description)
{
    ::close(fd);
    return Status::failure(description);
}

} // namespace

Status openRegularFile(QFile &file, QIODevice::OpenMode mode)
{
    const int access = mode.testFlag(QIODevice::WriteOnly) ? O_RDWR : O_RDONLY;
    // Non-blocking only for the open itself: a FIFO without a writer must not hold it up.
    const int fd =
        ::open(QFile::encodeName(file.fileName()).constData(), access | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Status::failure(qt_error_string(errno));
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0)
        return closeWithFailure(fd, qt_error_string(errno));
    if (S_ISDIR(info.st_mode))
        return closeWithFailure(fd, qt_error_string(EISDIR));
    if (!S_ISREG(info.st_mode))
        return closeWithFailure(fd, QStringLiteral("Not a regular file"));
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return closeWithFailure(fd, qt_error_string(errno));
    mode &= ~(QIODevice::ExistingOnly | QIODevice::NewOnly);
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle))
        return closeWithFailure(fd, file.errorString());
    return Status::success();
}

} // namespace corvane
