#pragma once

#include "common/Status.h"

#include <QStringList>

#include <sys/stat.h>

namespace corvane {

// Gives a file that is to replace another (to) what the user set on the original (an open
// descriptor of it and its stat): the owner and group where this process may set them, the
// mode, and the extended attributes, access control lists among them. A file system that keeps no
// modes or attributes (FAT through FUSE, some network shares) refuses them, and that is no failure:
// there is nothing to keep. An owner or group that this process may not give away is not kept
// either; notes, when given, then get a sentence that says so, for the user.
Status keepOwnerModeAndAttributes(int original, const struct stat &info, int to,
                                  QStringList *notes = nullptr);

} // namespace corvane
