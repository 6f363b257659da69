#pragma once

#include "common/Status.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <sys/stat.h>

namespace corvane {

// New content for an existing file, written beside it and put in its place by one rename:
// readers see the old file or the new one, never a mix; the file keeps its owner, group,
// mode and extended attributes; a symbolic link keeps pointing at it; a failure, or an object
// dropped before commit, leaves nothing behind. Unlike QSaveFile it does not wait for the data
// to reach the disk at commit: that wait costs several times the whole write of a small file,
// and the rename already keeps the old content until the new one is complete.
//
// A file with several hard links cannot be replaced by a rename without splitting them, so
// its new content is written and synced beside it, then copied into the file itself; the copy
// beside it goes only once the file holds it all, so a crash leaves the old file or a whole
// new copy.
class ReplacementFile
{
public:
    explicit ReplacementFile(const QString &target);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile &) = delete;
    ReplacementFile &operator=(const ReplacementFile &) = delete;

    // original: the target, open; its owner, mode and attributes go to the replacement.
    Status open(int original);
    // The same for a target named by its own name, not through a link, whose stat (info) the
    // caller has at hand: the name is not looked up again.
    Status open(int original, const struct stat &info);
    Status write(QByteArrayView bytes);
    // Appends length bytes of another open file from position offset, inside the kernel where
    // the file system allows it.
    Status copy(int source, qint64 offset, qint64 length);
    Status commit();

private:
    Status failure(const char *step) const;
    // The failure of a step, with the replacement discarded at once.
    Status abandon(const char *step);
    Status abandonShortened();
    bool linkUnnamed();
    Status commitByRename();
    Status commitIntoLinkedFile();
    void discard();

    QByteArray m_target;
    QByteArray m_namedTemporary;
    int m_fd = -1;
    qint64 m_written = 0;
    bool m_hardLinked = false;
};

} // namespace corvane
