#include "tags/ReplacementFile.h"

#include "tags/KeptAttributes.h"

#include "common/NameBytes.h"
#include "common/StepHook.h"
#include "common/SystemError.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

namespace {

constexpr qint64 kCopyBufferSize = 256 * 1024;

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.first(slash);
}

constexpr qsizetype kLongestName = 255;

// A name of the next replacement on this thread, set by a caller that recorded it before.
thread_local QByteArray nextMark;

// The marks of a write that no record names: a next run finds its copies by them alone.
constexpr char kUnrecorded[] = "corvane-unrecorded";
constexpr char kUnrecordedInto[] = "corvane-unrecorded-into";

// A hidden name beside the target: after the mark when there is one, else one that no other file
// has yet. A long name is cut so that the hidden one still fits.
QByteArray temporaryName(const QByteArray &target, const QByteArray &mark)
{
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray() : target.first(slash + 1);
    const QByteArray tail =
        '.' +
        (mark.isEmpty() ? QByteArray::number(QRandomGenerator::global()->generate64(), 36) : mark);
    const QByteArray name = target.sliced(slash + 1);
    return folder + '.' + name.first(qMin(name.size(), kLongestName - 1 - tail.size())) + tail;
}

// Renames a file of this write to another name of it, never over a file.
bool renameOwnFile(const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return false;
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return true;
    }
    // Neither flag nor links here: the narrowest window, a look just before the rename.
    struct stat there = {};
    return errno != EEXIST && ::lstat(to.constData(), &there) != 0 &&
           ::rename(from.constData(), to.constData()) == 0;
}

} // namespace

QByteArray ReplacementFile::temporaryPath(const QString &target, const QString &mark)
{
    return temporaryName(nameToBytes(target), nameToBytes(mark));
}

QByteArray ReplacementFile::partialPath(const QByteArray &temporary)
{
    return temporary + ".part";
}

QByteArray ReplacementFile::markOf(int attempt) const
{
    if (attempt == 0 || !m_unrecorded)
        return m_mark;
    return m_mark + '-' + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
}

std::vector<ReplacementFile::UnrecordedCopy>
ReplacementFile::unrecordedCopiesIn(const QByteArray &folder)
{
    std::vector<UnrecordedCopy> copies;
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return copies;
    const QByteArray marker = QByteArray(".") + kUnrecorded;
    while (const dirent *entry = ::readdir(dir)) {
        QByteArray name(entry->d_name);
        if (!name.startsWith('.') || !name.contains(marker))
            continue;
        UnrecordedCopy copy;
        copy.path = folder + '/' + name;
        copy.partial = name.endsWith(".part");
        if (copy.partial)
            name.chop(5);
        const qsizetype at = name.lastIndexOf(marker);
        // What follows the mark: nothing, "-into", and a varied name's "-" and letters.
        QByteArray rest = name.sliced(at + marker.size());
        copy.into = rest.startsWith("-into");
        if (copy.into)
            rest.remove(0, 5);
        const bool varied = rest.startsWith('-') && rest.size() > 1 &&
                            std::all_of(rest.begin() + 1, rest.end(), [](char c) {
                                return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
                            });
        if (at <= 1 || (!rest.isEmpty() && !varied))
            continue;
        copy.target = folder + '/' + name.sliced(1, at - 1);
        copies.push_back(std::move(copy));
    }
    ::closedir(dir);
    return copies;
}

void ReplacementFile::markNext(const QString &mark)
{
    nextMark = nameToBytes(mark);
}

ReplacementFile::ReplacementFile(const QString &target, const QString &mark)
    : m_target(nameToBytes(target)), m_mark(mark.isEmpty() ? nextMark : nameToBytes(mark))
{
    nextMark.clear();
}

ReplacementFile::~ReplacementFile()
{
    discard();
}

QString ReplacementFile::movedMessage()
{
    return QStringLiteral(
        "The file was moved or replaced while its tag was written; it is left as it was.");
}

bool ReplacementFile::isTheOpenedFile(const struct stat &info) const
{
    return info.st_dev == m_device && info.st_ino == m_inode;
}

Status ReplacementFile::failure(const char *step) const
{
    return Status::failure(QString::fromLocal8Bit(step) + QStringLiteral(": ") +
                           systemErrorText(errno));
}

Status ReplacementFile::abandonShortened()
{
    discard();
    return Status::failure(QStringLiteral("The file became shorter while it was copied"));
}

Status ReplacementFile::abandon(const char *step)
{
    const Status status = failure(step);
    discard();
    return status;
}

void ReplacementFile::discard()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    for (QByteArray *name : {&m_partial, &m_namedTemporary}) {
        if (!name->isEmpty())
            ::unlink(name->constData());
        name->clear();
    }
}

Status ReplacementFile::open(int original)
{
    struct stat st = {};
    if (::lstat(m_target.constData(), &st) != 0)
        return failure("Cannot replace the file");
    // Replacing a link would turn it into a copy; replace what it points at instead.
    if (S_ISLNK(st.st_mode)) {
        char *resolved = ::realpath(m_target.constData(), nullptr);
        if (!resolved)
            return failure("Cannot replace the file");
        m_target = QByteArray(resolved);
        std::free(resolved);
        if (::stat(m_target.constData(), &st) != 0)
            return failure("Cannot replace the file");
    }
    // The name must still be the file that was opened.
    struct stat opened = {};
    if (::fstat(original, &opened) != 0)
        return failure("Cannot replace the file");
    if (opened.st_dev != st.st_dev || opened.st_ino != st.st_ino)
        return Status::failure(movedMessage());
    return open(original, st);
}

Status ReplacementFile::open(int original, const struct stat &st)
{
    m_device = st.st_dev;
    m_inode = st.st_ino;
    m_hardLinked = st.st_nlink > 1;
    if (m_mark.isEmpty()) {
        m_unrecorded = true;
        m_mark = m_hardLinked ? kUnrecordedInto : kUnrecorded;
    }
    // An unnamed file vanishes by itself should the program stop before the commit; it gets
    // its name only once complete. No one can open it by a name before then, so it takes the
    // original's permissions at once, and mostly needs no change of mode afterwards. (The
    // copy for a file with several names only carries the content, so it stays private.)
    m_fd = ::open(folderOf(m_target).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC,
                  m_hardLinked ? 0600 : st.st_mode & 0777);
    if (m_fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // Where there are no unnamed files, one named as partial until it is complete, so a
        // run after a crash knows it is no whole copy.
        for (int attempt = 0; attempt < (m_unrecorded ? 16 : 1) && m_fd < 0; ++attempt) {
            m_partial = partialPath(temporaryName(m_target, markOf(attempt)));
            m_fd = ::open(m_partial.constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600);
            if (m_fd < 0 && errno != EEXIST)
                break;
        }
        if (m_fd < 0)
            m_partial.clear();
    }
    if (m_fd < 0)
        return failure("Cannot create the replacement file");
    // The linked file itself stays, with all it has; only its content changes.
    if (!m_hardLinked) {
        if (const Status kept = keepOwnerModeAndAttributes(original, st, m_fd, &m_notes); !kept) {
            discard();
            return kept;
        }
    }
    return Status::success();
}

namespace {

ssize_t writeAll(int fd, const char *data, qsizetype left)
{
    qsizetype done = 0;
    while (done < left) {
        const ssize_t written = ::write(fd, data + done, static_cast<size_t>(left - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return -1;
        }
        done += written;
    }
    return done;
}

enum class CopyEnd { Done, ReadFailed, WriteFailed, Shortened };

CopyEnd copyThroughBuffer(int source, qint64 offset, int to, qint64 length)
{
    QByteArray buffer(qMin(length, kCopyBufferSize), Qt::Uninitialized);
    while (length > 0) {
        const ssize_t got =
            ::pread(source, buffer.data(), static_cast<size_t>(qMin<qint64>(length, buffer.size())),
                    static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return CopyEnd::ReadFailed;
        if (got == 0)
            return CopyEnd::Shortened;
        if (writeAll(to, buffer.constData(), got) < 0)
            return CopyEnd::WriteFailed;
        offset += got;
        length -= got;
    }
    return CopyEnd::Done;
}

// Appends length bytes of source from offset at the current position of to, inside the kernel
// where the file systems allow it.
CopyEnd copyRange(int source, qint64 offset, int to, qint64 length)
{
    loff_t from = offset;
    while (length > 0) {
        const ssize_t copied =
            ::copy_file_range(source, &from, to, nullptr, static_cast<size_t>(length), 0);
        if (copied < 0 && errno == EINTR)
            continue;
        // Older kernels and some file systems cannot copy between these two files.
        if (copied < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL ||
                           errno == EOPNOTSUPP || errno == ETXTBSY))
            return copyThroughBuffer(source, from, to, length);
        if (copied < 0)
            return CopyEnd::WriteFailed;
        if (copied == 0)
            return CopyEnd::Shortened;
        length -= copied;
    }
    return CopyEnd::Done;
}

} // namespace

Status ReplacementFile::copy(int source, qint64 offset, qint64 length)
{
    switch (copyRange(source, offset, m_fd, length)) {
    case CopyEnd::Done:
        m_written += length;
        return Status::success();
    case CopyEnd::ReadFailed:
        return abandon("Cannot read the file");
    case CopyEnd::WriteFailed:
        return abandon("Cannot copy into the replacement file");
    case CopyEnd::Shortened:
        break;
    }
    return abandonShortened();
}

Status ReplacementFile::write(QByteArrayView bytes)
{
    if (writeAll(m_fd, bytes.data(), bytes.size()) < 0)
        return abandon("Cannot write the replacement file");
    m_written += bytes.size();
    return Status::success();
}

bool ReplacementFile::nameComplete()
{
    if (!m_partial.isEmpty()) {
        // The whole copy's name is the partial one's without its ending.
        QByteArray name = m_partial;
        name.chop(partialPath({}).size());
        if (!renameOwnFile(m_partial, name))
            return false;
        m_partial.clear();
        m_namedTemporary = name;
        return true;
    }
    // Linking the descriptor itself spares resolving its /proc path; older kernels allow that
    // only to privileged callers and answer ENOENT otherwise.
    bool byDescriptor = true;
    QByteArray self;
    for (int attempt = 0; attempt < (m_unrecorded ? 16 : 1); ++attempt) {
        const QByteArray name = temporaryName(m_target, markOf(attempt));
        if (!byDescriptor && self.isEmpty())
            self = "/proc/self/fd/" + QByteArray::number(m_fd);
        const int linked = byDescriptor
                               ? ::linkat(m_fd, "", AT_FDCWD, name.constData(), AT_EMPTY_PATH)
                               : ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(),
                                          AT_SYMLINK_FOLLOW);
        if (linked == 0) {
            m_namedTemporary = name;
            return true;
        }
        if (byDescriptor && (errno == ENOENT || errno == EPERM || errno == EINVAL)) {
            byDescriptor = false;
            --attempt;
        } else if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

Status ReplacementFile::commit()
{
    if (m_fd < 0)
        return Status::failure(QStringLiteral("The replacement file is not open"));
    return m_hardLinked ? commitIntoLinkedFile() : commitByRename();
}

Status ReplacementFile::commitByRename()
{
    // On the disk before it takes the name, so no crash can leave the name on a file whose data
    // never arrived (the rename may reach the disk first).
    if (::fdatasync(m_fd) != 0)
        return abandon("Cannot write the replacement file");
    struct stat mine = {};
    if (::fstat(m_fd, &mine) != 0)
        return abandon("Cannot write the replacement file");
    if (!nameComplete())
        return abandon("Cannot name the replacement file");
    const int closed = ::close(m_fd);
    m_fd = -1;
    if (closed != 0)
        return abandon("Cannot write the replacement file");
    passStep("replacement ready");
    if (::renameat2(AT_FDCWD, m_namedTemporary.constData(), AT_FDCWD, m_target.constData(),
                    RENAME_EXCHANGE) != 0) {
        // Some file systems (FAT, network shares) cannot exchange two names.
        if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)
            return commitByCheckedRename();
        return abandon("Cannot replace the file");
    }
    passStep("names exchanged");
    // Exchanges only trade names, so no file is ever lost by them. What came out decides: the
    // file that was read (replaced: it goes), the new copy (another file had the name and has
    // it back: the write fails), or a file that moved in between (traded back again).
    for (int attempt = 0; attempt < 16; ++attempt) {
        struct stat out = {};
        if (::lstat(m_namedTemporary.constData(), &out) != 0)
            break;
        if (isTheOpenedFile(out)) {
            ::unlink(m_namedTemporary.constData());
            m_namedTemporary.clear();
            return Status::success();
        }
        if (out.st_dev == mine.st_dev && out.st_ino == mine.st_ino) {
            discard();
            return Status::failure(movedMessage());
        }
        if (::renameat2(AT_FDCWD, m_namedTemporary.constData(), AT_FDCWD, m_target.constData(),
                        RENAME_EXCHANGE) != 0)
            break;
    }
    // Nothing is removed that may be someone's file.
    const Status status = Status::failure(movedMessage() + QStringLiteral(" A file is kept as ") +
                                          nameFromBytes(m_namedTemporary) + QStringLiteral("."));
    m_namedTemporary.clear();
    return status;
}

// Where names cannot be exchanged: the path is checked just before the rename, the narrowest
// window such a file system offers.
Status ReplacementFile::commitByCheckedRename()
{
    struct stat now = {};
    if (::lstat(m_target.constData(), &now) != 0 || !isTheOpenedFile(now)) {
        discard();
        return Status::failure(movedMessage());
    }
    // Replacing the opened file is the point here, so the plain rename is the right call.
    if (::rename(m_namedTemporary.constData(), m_target.constData()) != 0)
        return abandon("Cannot replace the file");
    m_namedTemporary.clear();
    return Status::success();
}

Status ReplacementFile::commitIntoLinkedFile()
{
    // The whole new content is on the disk beside the file before the file is touched (its
    // data and length are all a recovery needs, so the lighter data sync will do).
    if (::fdatasync(m_fd) != 0)
        return abandon("Cannot write the replacement file");
    if (!nameComplete())
        return abandon("Cannot name the replacement file");
    passStep("replacement ready");
    const int target = ::open(m_target.constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (target < 0)
        return abandon("Cannot write the file");
    // Only into the file that was read, never into one that took its name since.
    struct stat opened = {};
    if (::fstat(target, &opened) != 0 || !isTheOpenedFile(opened)) {
        ::close(target);
        discard();
        return Status::failure(movedMessage());
    }
    CopyEnd copied = copyRange(m_fd, 0, target, m_written);
    bool ok =
        copied == CopyEnd::Done && ::ftruncate(target, m_written) == 0 && ::fdatasync(target) == 0;
    const int savedErrno = errno;
    ok = ::close(target) == 0 && ok;
    if (!ok) {
        if (copied != CopyEnd::Done)
            errno = savedErrno;
        // The file may hold part of the new content now: the whole copy stays beside it, and
        // the description says where.
        const Status status = Status::failure(failure("Cannot write the file").error() +
                                              QStringLiteral("; its new content is in ") +
                                              nameFromBytes(m_namedTemporary));
        ::close(m_fd);
        m_fd = -1;
        m_namedTemporary.clear();
        return status;
    }
    ::close(m_fd);
    m_fd = -1;
    ::unlink(m_namedTemporary.constData());
    m_namedTemporary.clear();
    return Status::success();
}

Status ReplacementFile::finishCopyInto(const QByteArray &copy, const QString &target)
{
    const int from = ::open(copy.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    struct stat info = {};
    if (from < 0 || ::fstat(from, &info) != 0) {
        if (from >= 0)
            ::close(from);
        return Status::failure(QStringLiteral("Cannot read ") + nameFromBytes(copy));
    }
    const int to = ::open(nameToBytes(target).constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    bool ok = to >= 0 && copyRange(from, 0, to, info.st_size) == CopyEnd::Done &&
              ::ftruncate(to, info.st_size) == 0 && ::fdatasync(to) == 0;
    if (to >= 0)
        ok = ::close(to) == 0 && ok;
    ::close(from);
    if (!ok)
        return Status::failure(QStringLiteral("Cannot write ") + target +
                               QStringLiteral("; its new content is in ") + nameFromBytes(copy));
    ::unlink(copy.constData());
    return Status::success();
}

} // namespace corvane
