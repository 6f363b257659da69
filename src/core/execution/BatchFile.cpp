#include "execution/BatchFile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace corvane {

namespace {

// Small enough that a process killed outright leaves only a few outcomes uncertain.
constexpr qsizetype kFlushSize = 4 * 1024;
constexpr qint64 kSyncMilliseconds = 1000;

// A new file's name is only durable once its folder is synced too.
void syncFolderOf(const QString &path)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

QString systemErrorText(int error)
{
    char buffer[256];
    return QString::fromLocal8Bit(::strerror_r(error, buffer, sizeof buffer));
}

BatchFile::~BatchFile()
{
    if (m_fd >= 0)
        (void)close();
}

void BatchFile::fail(const QString &what, int error)
{
    if (m_status.ok())
        m_status = Status::failure(what.arg(m_path, systemErrorText(error)));
}

Status BatchFile::create(const QString &path, Create how)
{
    m_path = path;
    const int flags =
        O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | (how == Create::New ? O_EXCL : O_TRUNC);
    m_fd = ::open(QFile::encodeName(path).constData(), flags, 0600);
    if (m_fd < 0) {
        fail(QStringLiteral("Unable to write the journal %1: %2"), errno);
        return m_status;
    }
    ::flock(m_fd, LOCK_EX | LOCK_NB);
    m_sinceSync.start();
    return m_status;
}

Status BatchFile::openForAppend(const QString &path)
{
    m_path = path;
    m_fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (m_fd < 0) {
        fail(QStringLiteral("Unable to write the journal %1: %2"), errno);
        return m_status;
    }
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_fd);
        m_fd = -1;
        m_status = Status::failure(
            QStringLiteral("The batch %1 is still running.").arg(QFileInfo(path).baseName()));
        return m_status;
    }
    m_sinceSync.start();
    return m_status;
}

void BatchFile::append(const QString &line)
{
    if (m_fd < 0)
        return;
    m_buffer += line.toUtf8();
    m_buffer += '\n';
    if (m_buffer.size() >= kFlushSize)
        flush();
}

void BatchFile::appendLines(const QByteArray &lines)
{
    if (m_fd < 0)
        return;
    if (lines.size() < kFlushSize) {
        m_buffer += lines;
        if (m_buffer.size() >= kFlushSize)
            flush();
        return;
    }
    flush();
    write(lines.constData(), lines.size());
}

void BatchFile::write(const char *data, qsizetype size)
{
    while (m_fd >= 0 && size > 0 && m_status.ok()) {
        const ssize_t written = ::write(m_fd, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            fail(QStringLiteral("Unable to write the journal %1: %2"), errno);
            break;
        }
        data += written;
        size -= written;
    }
}

void BatchFile::flush()
{
    write(m_buffer.constData(), m_buffer.size());
    // The room stays for the next lines.
    m_buffer.resize(0);
}

void BatchFile::startSync()
{
    flush();
    if (m_fd >= 0 && m_status.ok())
        ::sync_file_range(m_fd, 0, 0, SYNC_FILE_RANGE_WRITE);
}

void BatchFile::sync()
{
    flush();
    if (m_fd >= 0 && m_status.ok() && ::fdatasync(m_fd) != 0)
        fail(QStringLiteral("Unable to write the journal %1: %2"), errno);
    if (!m_nameSynced) {
        syncFolderOf(m_path);
        m_nameSynced = true;
    }
    m_sinceSync.restart();
}

Status BatchFile::syncAll(const std::vector<BatchFile *> &files)
{
    for (BatchFile *file : files)
        file->startSync();
    Status result;
    for (BatchFile *file : files) {
        file->sync();
        if (result.ok() && !file->status().ok())
            result = file->status();
    }
    return result;
}

bool BatchFile::syncDue() const
{
    return m_fd >= 0 && m_sinceSync.hasExpired(kSyncMilliseconds);
}

void BatchFile::syncNowAndThen()
{
    if (syncDue())
        sync();
}

Status BatchFile::close()
{
    if (m_fd < 0)
        return m_status;
    flush();
    if (::close(m_fd) != 0)
        fail(QStringLiteral("Unable to write the journal %1: %2"), errno);
    m_fd = -1;
    return m_status;
}

QJsonObject parseBatchLine(const QByteArray &line)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    return document.object();
}

BatchLines readBatchLines(const QString &path)
{
    BatchLines result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = Status::failure(
            QStringLiteral("Unable to read the journal %1: %2").arg(path, file.errorString()));
        return result;
    }
    const QByteArray bytes = file.readAll();
    qsizetype from = 0;
    while (from < bytes.size()) {
        const qsizetype end = bytes.indexOf('\n', from);
        if (end < 0)
            break; // cut short by the end of the process that wrote it
        const QJsonObject line = parseBatchLine(bytes.mid(from, end - from));
        if (line.isEmpty()) {
            result.lines.clear();
            result.status = Status::failure(QStringLiteral("%1 is damaged").arg(path));
            return result;
        }
        result.lines.push_back(line);
        from = end + 1;
    }
    return result;
}

bool batchIsRunning(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool locked = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return locked;
}

} // namespace corvane
