#include "tags/ReplacementFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

namespace {

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.first(slash);
}

// A hidden name beside the target that no other file has yet.
QByteArray temporaryName(const QByteArray &target)
{
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray() : target.first(slash + 1);
    const QByteArray name = target.sliced(slash + 1);
    return folder + '.' + name + '.' +
           QByteArray::number(QRandomGenerator::global()->generate64(), 36);
}

} // namespace

ReplacementFile::ReplacementFile(const QString &target) : m_target(QFile::encodeName(target)) {}

ReplacementFile::~ReplacementFile()
{
    discard();
}

Status ReplacementFile::failure(const char *step) const
{
    return Status::failure(QString::fromLocal8Bit(step) + QStringLiteral(": ") +
                           QString::fromLocal8Bit(std::strerror(errno)));
}

void ReplacementFile::discard()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_namedTemporary.isEmpty())
        ::unlink(m_namedTemporary.constData());
    m_namedTemporary.clear();
}

Status ReplacementFile::open()
{
    struct stat st = {};
    if (::lstat(m_target.constData(), &st) != 0)
        return failure("Cannot replace the file");
    // Replacing a link would turn it into a copy; replace what it points at instead.
    if (S_ISLNK(st.st_mode)) {
        m_target = QFile::encodeName(QFileInfo(QFile::decodeName(m_target)).canonicalFilePath());
        if (m_target.isEmpty() || ::stat(m_target.constData(), &st) != 0)
            return failure("Cannot replace the file");
    }

    // An unnamed file vanishes by itself should the program stop before the commit.
    m_fd = ::open(folderOf(m_target).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (m_fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        for (int attempt = 0; attempt < 16 && m_fd < 0; ++attempt) {
            m_namedTemporary = temporaryName(m_target);
            m_fd =
                ::open(m_namedTemporary.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
            if (m_fd < 0 && errno != EEXIST)
                break;
        }
        if (m_fd < 0)
            m_namedTemporary.clear();
    }
    if (m_fd < 0)
        return failure("Cannot create the replacement file");
    if (::fchmod(m_fd, st.st_mode & 07777) != 0) {
        const Status status = failure("Cannot set the permissions of the replacement file");
        discard();
        return status;
    }
    return Status::success();
}

Status ReplacementFile::write(QByteArrayView bytes)
{
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(m_fd, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            const Status status = failure("Cannot write the replacement file");
            discard();
            return status;
        }
        data += written;
        left -= written;
    }
    return Status::success();
}

Status ReplacementFile::commit()
{
    if (m_fd < 0)
        return Status::failure(QStringLiteral("The replacement file is not open"));
    if (m_namedTemporary.isEmpty()) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd);
        for (int attempt = 0; attempt < 16 && m_namedTemporary.isEmpty(); ++attempt) {
            const QByteArray name = temporaryName(m_target);
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(),
                         AT_SYMLINK_FOLLOW) == 0)
                m_namedTemporary = name;
            else if (errno != EEXIST)
                break;
        }
        if (m_namedTemporary.isEmpty()) {
            const Status status = failure("Cannot name the replacement file");
            discard();
            return status;
        }
    }
    const int closed = ::close(m_fd);
    m_fd = -1;
    if (closed != 0) {
        const Status status = failure("Cannot write the replacement file");
        discard();
        return status;
    }
    // Replacing the target is the point here, so the plain rename is the right call.
    if (::rename(m_namedTemporary.constData(), m_target.constData()) != 0) {
        const Status status = failure("Cannot replace the file");
        discard();
        return status;
    }
    m_namedTemporary.clear();
    return Status::success();
}

} // namespace corvane
