#pragma once

#include "common/Status.h"
#include "files/FolderVolume.h"

#include <QString>
#include <QStringView>

namespace corvane {

// The longest name one folder entry may have, and the longest path the system takes, in bytes
// (the path's terminating NUL included).
constexpr qsizetype kNameMaxBytes = 255;
constexpr qsizetype kPathMaxBytes = 4096;

// Why a new name can never be given to an item, whatever the folder holds: empty, "." or "..",
// a "/" (which would move the item into another folder), a NUL or another control character.
// A success when the name itself is acceptable.
Status checkNewName(QStringView name);
// The same without the control characters: for giving an item back a name it really had (an
// undo), which the file system held and which must come back byte for byte.
Status checkRestoredName(QStringView name);

// Why a volume of this format would not take the new name (its refused characters, a dot or a
// space at the end, its length counted in UTF-16 units as it stores them); a success when it
// would or when the format keeps no rules of its own. Some drivers (FAT through FUSE) lose the item
// on such a rename, so these names are never tried.
Status checkVolumeName(VolumeFormat format, QStringView name);

// Why the name, or the path of the folder (folderBytes long on disk, a separating "/"
// included) joined with it, is too long for the system; a success when both fit.
Status checkNameLength(qsizetype folderBytes, QStringView name);
// The bytes a folder's path takes in front of a name: its length on disk and the "/".
qsizetype folderPrefixBytes(QStringView folder);

} // namespace corvane
