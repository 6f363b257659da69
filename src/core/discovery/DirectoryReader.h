#pragma once

#include "common/Status.h"

#include <QString>

#include <dirent.h>

namespace corvane {

struct DirectoryEntry
{
    QString name;
    bool isFolder = false;          // a folder, or a link to one
    bool isLink = false;            // a symbolic link (to anything, or broken)
    qint64 size = 0;                // bytes; only read for the entries asked for
    qint64 modified = 0;            // seconds since the epoch; likewise
    qint32 modifiedNanoseconds = 0; // the part of a second after `modified`
};

// Reads one folder's entries in the file system's own order ("." and ".." left out). Listing
// files, it returns files (size and time read) and folders (name only, to descend into);
// listing folders, only folders (time read). An entry costs at most one stat, links aside;
// files whose kind the folder itself tells cost none when their size and time are not wanted.
class DirectoryReader
{
public:
    enum class Want { Files, Folders };
    enum class Result { Entry, End, Failed };

    DirectoryReader(const QString &path, Want want, bool fileDetails = true);
    ~DirectoryReader();
    DirectoryReader(const DirectoryReader &) = delete;
    DirectoryReader &operator=(const DirectoryReader &) = delete;

    // Whether the folder could be opened and read; on failure, the system's description.
    const Status &status() const { return m_status; }
    // The next entry; Failed ends the folder (status() then says why).
    Result next(DirectoryEntry &entry);

private:
    bool fill(DirectoryEntry &entry, const char *name, bool isLink);
    bool failed(int error);

    DIR *m_dir = nullptr;
    Want m_want;
    bool m_fileDetails = true;
    Status m_status;
};

} // namespace corvane
