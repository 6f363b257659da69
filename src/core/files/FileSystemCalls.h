#pragma once

#include "common/Status.h"

#include <QString>

#include <sys/stat.h>

namespace corvane {

// The system calls a rename is made of. The program always uses system(); tests put in
// calls that behave like file systems this machine does not have (no RENAME_NOREPLACE,
// no hard links, case folding), so every fallback path runs somewhere.
struct FileSystemCalls
{
    int (*renameNoReplace)(const char *from, const char *to);
    int (*link)(const char *from, const char *to);
    int (*unlink)(const char *path);
    int (*rename)(const char *from, const char *to);
    int (*lstat)(const char *path, struct stat *result);

    static const FileSystemCalls &system();
};

Status RenameFile(const QString &oldPath, const QString &newPath, const FileSystemCalls &calls);
Status RestoreName(const QString &currentPath, const QString &originalPath,
                   const FileSystemCalls &calls);

} // namespace corvane
