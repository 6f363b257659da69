#pragma once

#include "common/Result.h"
#include "common/Status.h"

#include <QFile>

#include <sys/stat.h>

namespace corvane {

// Opens an existing file for reading (or reading and writing) only when it is a regular file.
// A FIFO or a device named like an MP3 file would otherwise block the open or the reads until
// some other program writes to it, which may never happen. Never creates the file. A file
// without any write permission bit is not opened for writing, whoever asks.
Status openRegularFile(QFile &file, QIODevice::OpenMode mode);

// The same rule for callers that read by descriptor: the open descriptor and the stat the
// check made, so the caller needs no stat of its own. The descriptor keeps the non-blocking
// flag of the open, which changes nothing for a regular file.
// A file opened for writing is opened by its own name: a symbolic link is resolved first and
// path is the file it names, so a caller that replaces the file replaces that file and not
// the link. Otherwise path is the path asked for.
struct RegularDescriptor
{
    int fd = -1;
    QString path;
    struct stat info = {};
};
Result<RegularDescriptor> openRegularDescriptor(const QString &path, bool forWriting);

} // namespace corvane
