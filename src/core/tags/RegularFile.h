#pragma once

#include "common/Status.h"

#include <QFile>

namespace corvane {

// Opens an existing file for reading (or reading and writing) only when it is a regular file.
// A FIFO or a device named like an MP3 file would otherwise block the open or the reads until
// some other program writes to it, which may never happen. Never creates the file.
Status openRegularFile(QFile &file, QIODevice::OpenMode mode);

} // namespace corvane
