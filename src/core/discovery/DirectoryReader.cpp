#include "discovery/DirectoryReader.h"

#include "common/NameBytes.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace corvane {

namespace {

// The system's description alone: callers name the folder in their own words.
QString describe(int error)
{
    return qt_error_string(error);
}

// Every name is listed: bytes that are not UTF-8 stand for themselves in the text, so a rename
// through the text reaches the same item.
bool decodeName(const char *raw, QString &name)
{
    name = nameFromBytes(raw, qsizetype(std::strlen(raw)));
    return true;
}

} // namespace

DirectoryReader::DirectoryReader(const QString &path, Want want, bool fileDetails)
    : m_want(want), m_fileDetails(fileDetails)
{
    if (path.isEmpty()) {
        m_status = Status::failure(describe(ENOENT));
        return;
    }
    m_dir = ::opendir(nameToBytes(path).constData());
    if (!m_dir)
        m_status = Status::failure(describe(errno));
}

DirectoryReader::~DirectoryReader()
{
    if (m_dir)
        ::closedir(m_dir);
}

DirectoryReader::Result DirectoryReader::next(DirectoryEntry &entry)
{
    if (!m_dir)
        return Result::Failed;
    for (;;) {
        errno = 0;
        const dirent *item = ::readdir(m_dir);
        if (!item) {
            if (errno == 0)
                return Result::End;
            m_status = Status::failure(describe(errno));
            return Result::Failed;
        }
        const char *name = item->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;

        const bool folderEntry = item->d_type == DT_DIR;
        const bool known = item->d_type != DT_LNK && item->d_type != DT_UNKNOWN;
        const bool wantFolders = m_want == Want::Folders;
        if (known && !folderEntry && wantFolders)
            continue;
        if (known && folderEntry && !wantFolders) {
            // A folder met while listing files: only its name is needed, to descend into it.
            if (!decodeName(name, entry.name))
                continue;
            entry.isFolder = true;
            entry.isLink = false;
            entry.size = 0;
            entry.modified = 0;
            entry.modifiedNanoseconds = 0;
            return Result::Entry;
        }
        if (known && !wantFolders && !m_fileDetails) {
            if (!decodeName(name, entry.name))
                continue;
            entry.isFolder = false;
            entry.isLink = false;
            entry.size = 0;
            entry.modified = 0;
            entry.modifiedNanoseconds = 0;
            return Result::Entry;
        }
        if (fill(entry, name, item->d_type == DT_LNK)) {
            if ((wantFolders && !entry.isFolder) || !decodeName(name, entry.name))
                continue;
            return Result::Entry;
        }
        if (!m_status.ok())
            return Result::Failed;
        // Gone between reading the folder and looking at the entry: nothing to list.
    }
}

bool DirectoryReader::fill(DirectoryEntry &entry, const char *name, bool isLink)
{
    const int fd = ::dirfd(m_dir);
    struct stat info;
    if (!isLink) {
        if (::fstatat(fd, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            return failed(errno);
        isLink = S_ISLNK(info.st_mode);
    }
    if (isLink && ::fstatat(fd, name, &info, 0) != 0) {
        const int error = errno;
        // A link whose target is missing (or that loops) is listed as the link itself.
        if (error != ENOENT && error != ELOOP)
            return failed(error);
        if (::fstatat(fd, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            return failed(errno);
        entry.isFolder = false;
        entry.isLink = true;
        entry.size = info.st_size;
        entry.modified = info.st_mtim.tv_sec;
        entry.modifiedNanoseconds = static_cast<qint32>(info.st_mtim.tv_nsec);
        return true;
    }
    entry.isFolder = S_ISDIR(info.st_mode);
    entry.isLink = isLink;
    entry.size = info.st_size;
    entry.modified = info.st_mtim.tv_sec;
    entry.modifiedNanoseconds = static_cast<qint32>(info.st_mtim.tv_nsec);
    return true;
}

bool DirectoryReader::failed(int error)
{
    if (error != ENOENT)
        m_status = Status::failure(describe(error));
    return false;
}

} // namespace corvane
