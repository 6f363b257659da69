#pragma once

#include <QString>
#include <QStringView>

namespace corvane {

// Whether a folder's file system tells "a.txt" and "A.txt" apart: FAT, exFAT, NTFS and SMB
// shares (also when mounted through FUSE) do not, nor does an ext4 folder with the casefold
// attribute. A folder that cannot be asked counts as telling them apart.
bool folderFoldsCase(const QString &folder);

// The key two names share when a folder that folds case takes them for one.
inline QString caseFoldKey(const QString &name)
{
    return name.toCaseFolded();
}

} // namespace corvane
