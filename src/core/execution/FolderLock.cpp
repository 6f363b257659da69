#include "execution/FolderLock.h"

#include "common/NameBytes.h"
#include "settings/StateFolder.h"

#include <QCryptographicHash>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace corvane {

namespace {

constexpr qint64 kPollMs = 20;

QString lockFolder()
{
    return userStateFolder() + QStringLiteral("/locks");
}

// The folder's device and inode; its path's hash when it cannot be asked (it is then gone, and
// a batch there renames nothing anyway).
QString lockName(const QString &folder)
{
    const QByteArray path = nameToBytes(folder);
    struct stat info
    {
    };
    if (::stat(path.constData(), &info) == 0)
        return QStringLiteral("%1-%2.lock")
            .arg(quint64(info.st_dev), 0, 16)
            .arg(quint64(info.st_ino), 0, 16);
    return QString::fromLatin1(QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex()) +
           QStringLiteral(".lock");
}

bool sameFile(int fd, const QByteArray &path)
{
    struct stat open
    {
    };
    struct stat named
    {
    };
    return ::fstat(fd, &open) == 0 && ::stat(path.constData(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

} // namespace

FolderLock::FolderLock(const QString &folder) : m_folder(folder)
{
    m_path = lockFolder() + QLatin1Char('/') + lockName(folder);
}

FolderLock::~FolderLock()
{
    release();
}

QString FolderLock::waitingText() const
{
    return QStringLiteral("Waiting for another Apply or Set Tag in %1 to finish...")
        .arg(displayName(m_folder));
}

void FolderLock::release()
{
    if (m_held)
        ::unlink(nameToBytes(m_path).constData());
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_held = false;
    m_waiting = false;
}

// A holder removes the file before it lets go, so a lock won on a file that no longer has the
// name is no lock: the next try makes the file anew.
FolderLock::Try FolderLock::afterLocked()
{
    if (sameFile(m_fd, nameToBytes(m_path))) {
        m_held = true;
        return Try::Held;
    }
    ::close(m_fd);
    m_fd = -1;
    return Try::Busy;
}

FolderLock::Try FolderLock::tryOnce()
{
    if (m_held)
        return Try::Held;
    if (m_fd < 0) {
        if (!makeUserStateFolder(lockFolder()))
            return Try::Unavailable;
        m_fd = ::open(nameToBytes(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd < 0)
            return Try::Unavailable;
    }
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
        return afterLocked();
    return errno == EWOULDBLOCK ? Try::Busy : Try::Unavailable;
}

FolderLock::Try FolderLock::waitBlocking()
{
    int locked;
    do
        locked = ::flock(m_fd, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    if (locked != 0)
        return Try::Unavailable;
    return afterLocked();
}

void FolderLock::takeOrWait(const std::function<void(const QString &)> &waiting)
{
    if (take(QDeadlineTimer(0)))
        return;
    waiting(waitingText());
    take(QDeadlineTimer(QDeadlineTimer::Forever));
}

bool FolderLock::take(QDeadlineTimer deadline)
{
    bool napped = false;
    for (;;) {
        Try result = tryOnce();
        if (result == Try::Busy && m_fd >= 0 && deadline.isForever())
            result = waitBlocking();
        if (result == Try::Unavailable)
            release();
        if (result != Try::Busy) {
            m_waiting = false;
            return true;
        }
        m_waiting = true;
        if (napped && deadline.hasExpired())
            return false;
        const qint64 nap = std::clamp<qint64>(deadline.remainingTime(), 1, kPollMs);
        std::this_thread::sleep_for(std::chrono::milliseconds(nap));
        napped = true;
    }
}

} // namespace corvane
