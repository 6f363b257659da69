#include "tags/TagFile.h"

#include "tags/RegularFile.h"

#include <cerrno>
#include <unistd.h>
#include <utility>

namespace corvane {

namespace {

Status systemFailure()
{
    return Status::failure(qt_error_string(errno));
}

} // namespace

TagFile::~TagFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

TagFile::TagFile(TagFile &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_path(std::move(other.m_path)), m_info(other.m_info)
{
}

TagFile &TagFile::operator=(TagFile &&other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_path = std::move(other.m_path);
        m_info = other.m_info;
    }
    return *this;
}

Status TagFile::open(const QString &path, Access access)
{
    const Result<RegularDescriptor> opened =
        openRegularDescriptor(path, access == Access::ReadWrite);
    if (!opened)
        return Status::failure(opened.error());
    m_fd = opened.value().fd;
    m_path = opened.value().path;
    m_info = opened.value().info;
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
    length = qBound<qint64>(0, qMin(length, size() - at), length);
    QByteArray bytes(length, Qt::Uninitialized);
    bytes.truncate(readInto(at, bytes.data(), length));
    return bytes;
}

qint64 TagFile::readInto(qint64 at, char *bytes, qint64 length) const
{
    qint64 done = 0;
    while (done < length) {
        const ssize_t got = ::pread(m_fd, bytes + done, static_cast<size_t>(length - done),
                                    static_cast<off_t>(at + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += got;
    }
    return done;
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
