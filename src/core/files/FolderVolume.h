#pragma once

#include <QByteArrayView>
#include <QString>

namespace corvane {

// The formats of volumes that keep rules of their own for names, beside the system's.
enum class VolumeFormat : quint8 {
    Plain, // takes every name the system takes
    Fat,
    Exfat,
    Ntfs,
    // A block device through FUSE that does not say which: NTFS (ntfs-3g) or exFAT.
    NtfsOrExfat,
};

// What a folder's file system does with names: whether it tells "a.txt" and "A.txt" apart, and
// whose rules for names it keeps.
struct FolderVolume
{
    bool foldsCase = false;
    VolumeFormat format = VolumeFormat::Plain;
};

// The volume a folder lies on. FAT, exFAT, NTFS and SMB shares fold case (also when mounted
// through FUSE), as does an ext4 folder with the casefold attribute. A folder that cannot be
// asked counts as a plain one that tells case apart.
FolderVolume folderVolume(const QString &folder);

// The volume of a file system by the type statfs gives; for FUSE, which says nothing of the
// file system behind it, by the type the mount table names ("fuse.fusefat", "fuseblk").
FolderVolume volumeOfType(long statfsType, QByteArrayView mountType = {});

// How messages name a format: "FAT", "exFAT", "NTFS", "NTFS or exFAT".
QString volumeFormatName(VolumeFormat format);

} // namespace corvane
