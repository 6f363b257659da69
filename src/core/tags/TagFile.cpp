#include "tags/TagFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

namespace {

Status systemFailure()
{
    return Status::failure(QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

TagFile::~TagFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

Status TagFile::open(const QString &path, Access access)
{
    const int flags = (access == Access::ReadWrite ? O_RDWR : O_RDONLY) | O_CLOEXEC;
    m_fd = ::open(QFile::encodeName(path).constData(), flags);
    if (m_fd < 0)
        return systemFailure();
    struct stat st = {};
    if (::fstat(m_fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        if (S_ISDIR(st.st_mode))
            errno = EISDIR;
        const Status status = systemFailure();
        ::close(m_fd);
        m_fd = -1;
        return status;
    }
    m_size = st.st_size;
    return Status::success();
}

Status TagFile::close()
{
    if (m_fd < 0)
        return Status::success();
    const int closed = ::close(m_fd);
    m_fd = -1;
    return closed == 0 ? Status::success() : systemFailure();
}

QByteArray TagFile::read(qint64 at, qint64 length) const
{
    length = qBound<qint64>(0, qMin(length, m_size - at), length);
    QByteArray bytes(length, Qt::Uninitialized);
    qint64 done = 0;
    while (done < length) {
        const ssize_t got = ::pread(m_fd, bytes.data() + done, static_cast<size_t>(length - done),
                                    static_cast<off_t>(at + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += got;
    }
    bytes.truncate(done);
    return bytes;
}

Status TagFile::write(qint64 at, QByteArrayView bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t put =
            ::pwrite(m_fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done),
                     static_cast<off_t>(at + done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            if (put == 0)
                errno = EIO;
            return systemFailure();
        }
        done += put;
    }
    return Status::success();
}

} // namespace corvane
