#include "execution/BatchFile.h"

#include "common/SystemError.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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
    // A reader that found the file empty and unlocked, in the moment before the lock, may have
    // removed it as one never begun: then it is made again.
    struct stat opened;
    struct stat named;
    if (::fstat(m_fd, &opened) != 0 || ::stat(QFile::encodeName(path).constData(), &named) != 0 ||
        opened.st_ino != named.st_ino || opened.st_dev != named.st_dev) {
        ::close(m_fd);
        m_fd = -1;
        fail(QStringLiteral("Unable to write the journal %1: %2"), ENOENT);
        return m_status;
    }
    m_sinceSync.start();
    return m_status;
}

Status BatchFile::openForAppend(const QString &path)
{
    m_path = path;
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_APPEND | O_CLOEXEC);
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
    dropCutLine();
    m_sinceSync.start();
    return m_status;
}

// A last line its writer did not finish (killed, or out of room) would run into the first line
// appended: it goes, so the record reads as it did.
void BatchFile::dropCutLine()
{
    struct stat status;
    if (::fstat(m_fd, &status) != 0 || status.st_size == 0)
        return;
    char last = 0;
    if (::pread(m_fd, &last, 1, status.st_size - 1) != 1 || last == '\n')
        return;
    QByteArray tail(64 * 1024, Qt::Uninitialized);
    for (off_t end = status.st_size; end > 0;) {
        const off_t from = std::max<off_t>(0, end - tail.size());
        const ssize_t got = ::pread(m_fd, tail.data(), size_t(end - from), from);
        if (got != end - from)
            return;
        const qsizetype at = QByteArrayView(tail.constData(), got).lastIndexOf('\n');
        if (at >= 0) {
            (void)::ftruncate(m_fd, from + at + 1);
            return;
        }
        end = from;
    }
    (void)::ftruncate(m_fd, 0);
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

namespace {

QString sizeText(qint64 bytes)
{
    return bytes >= 1024 * 1024 ? QStringLiteral("%1 MiB").arg(bytes / (1024 * 1024))
                                : QStringLiteral("%1 KiB").arg(bytes / 1024);
}

} // namespace

Status trustedRecord(int fd, const QString &path)
{
    struct stat status;
    if (::fstat(fd, &status) != 0)
        return Status::failure(
            QStringLiteral("Unable to read the journal %1: %2").arg(path, systemErrorText(errno)));
    if (!S_ISREG(status.st_mode))
        return Status::failure(QStringLiteral("The journal %1 is not a file.").arg(path));
    if (status.st_uid != ::geteuid())
        return Status::failure(
            QStringLiteral("The journal %1 belongs to another user; it is not used.").arg(path));
    // Write access for the group counts when the group is not the user's own (with a group of
    // one's own, the usual umask 002 makes every new folder group-writable).
    if ((status.st_mode & S_IWOTH) != 0 ||
        ((status.st_mode & S_IWGRP) != 0 && status.st_gid != ::getegid()))
        return Status::failure(
            QStringLiteral("The journal %1 may be written by other users; it is not used.")
                .arg(path));
    return Status::success();
}

Status readBatchRecord(const QString &path, const RecordLimits &limits,
                       const std::function<void(const QJsonObject &line)> &each)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Status::failure(
            QStringLiteral("Unable to read the journal %1: %2").arg(path, systemErrorText(errno)));
    Status status = trustedRecord(fd, path);
    struct stat file;
    if (status.ok() && limits.file > 0 && ::fstat(fd, &file) == 0 && file.st_size > limits.file)
        status = Status::failure(QStringLiteral("The journal %1 is larger than %2; it is not read.")
                                     .arg(path, sizeText(limits.file)));
    QByteArray pending; // the start of a line that the next read finishes
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    qint64 total = 0;
    while (status.ok()) {
        const ssize_t got = ::read(fd, chunk.data(), size_t(chunk.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            status = Status::failure(QStringLiteral("Unable to read the journal %1: %2")
                                         .arg(path, systemErrorText(errno)));
            break;
        }
        if (got == 0)
            break; // a line without its end was cut short by the end of its writer
        total += got;
        if (limits.file > 0 && total > limits.file) {
            status =
                Status::failure(QStringLiteral("The journal %1 is larger than %2; it is not read.")
                                    .arg(path, sizeText(limits.file)));
            break;
        }
        qsizetype from = 0;
        while (status.ok()) {
            const qsizetype end = chunk.indexOf('\n', from);
            const qsizetype stop = end < 0 || end >= got ? got : end;
            if (pending.size() + (stop - from) > limits.line) {
                status = Status::failure(
                    QStringLiteral("The journal %1 has a line longer than %2; it is not read.")
                        .arg(path, sizeText(limits.line)));
                break;
            }
            if (stop == got) {
                pending.append(chunk.constData() + from, stop - from);
                break;
            }
            const QJsonObject line =
                pending.isEmpty()
                    ? parseBatchLine(QByteArray::fromRawData(chunk.constData() + from, end - from))
                    : parseBatchLine(pending.append(chunk.constData() + from, end - from));
            pending.resize(0);
            if (line.isEmpty()) {
                status = Status::failure(QStringLiteral("%1 is damaged").arg(path));
                break;
            }
            each(line);
            from = end + 1;
        }
    }
    ::close(fd);
    return status;
}

BatchLines readBatchLines(const QString &path, const RecordLimits &limits)
{
    BatchLines result;
    result.status = readBatchRecord(
        path, limits, [&result](const QJsonObject &line) { result.lines.push_back(line); });
    if (!result.status.ok())
        result.lines.clear();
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
