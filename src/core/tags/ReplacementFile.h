#pragma once

#include "common/Status.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

#include <sys/stat.h>

namespace corvane {

// New content for an existing file, written beside it and put in its place by one rename:
// readers see the old file or the new one, never a mix; the file keeps its owner, group,
// mode and extended attributes; a symbolic link keeps pointing at it; a failure, or an object
// dropped before commit, leaves nothing behind. As an editor's atomic save does, the new content
// reaches the disk before it takes the name, so a power cut leaves the old file or the new one.
//
// The replacement takes the place of the file that was opened, never of whatever has its name
// by then: another program may move names meanwhile, and a plain rename would destroy the file
// that took the name. The new copy is exchanged with the path in one step; if what comes out is
// not the file that was read, the exchange is undone and the commit fails, leaving both files
// as they were.
//
// A file with several hard links cannot be replaced by a rename without splitting them, so
// its new content is written and synced beside it, then copied into the file itself; the copy
// beside it goes only once the file holds it all, so a crash leaves the old file or a whole
// new copy.
class ReplacementFile
{
public:
    // mark, when given, names the replacement beside the target (see temporaryPath), so a record
    // made before it exists tells a later run where to look; otherwise the name of the last
    // markNext() on this thread is taken, or a name of its own.
    explicit ReplacementFile(const QString &target, const QString &mark = {});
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
    // What the user should know of a replacement that went in: what of the original it could
    // not keep.
    const QStringList &notes() const { return m_notes; }

    // The failure of a commit that found another file at the path.
    static QString movedMessage();

    // The hidden name beside target (its own name, links resolved) that a replacement with this
    // mark has once it is complete; until then it is named partialPath() of that, or has no name.
    static QByteArray temporaryPath(const QString &target, const QString &mark);
    static QByteArray partialPath(const QByteArray &temporary);
    // Gives the next replacement made on this thread the mark, for a caller that recorded the
    // name before the write that makes it; the mark goes with that replacement.
    static void markNext(const QString &mark);
    // A whole copy that a write left beside a file with several names, when it stopped while
    // copying it into the file: copied in whole, then removed.
    static Status finishCopyInto(const QByteArray &copy, const QString &target);

    // A copy that a write with no record of its own (no history kept) left beside its file when
    // it was stopped before it tidied up. Its name tells the file it belongs to, whether it is
    // only part of a copy, and whether it was to be copied into a file with several names.
    struct UnrecordedCopy
    {
        QByteArray path;
        QByteArray target;
        bool partial = false;
        bool into = false;
    };
    // Such copies among the entries of a folder.
    static std::vector<UnrecordedCopy> unrecordedCopiesIn(const QByteArray &folder);

private:
    Status failure(const char *step) const;
    // The failure of a step, with the replacement discarded at once.
    Status abandon(const char *step);
    Status abandonShortened();
    bool nameComplete();
    // The mark of the name tried at this attempt.
    QByteArray markOf(int attempt) const;
    Status commitByRename();
    Status commitByCheckedRename();
    Status commitIntoLinkedFile();
    bool isTheOpenedFile(const struct stat &info) const;
    void discard();

    QByteArray m_target;
    QByteArray m_mark;
    QByteArray m_partial;
    QByteArray m_namedTemporary;
    QStringList m_notes;
    int m_fd = -1;
    qint64 m_written = 0;
    // The file that was opened: only it may be replaced.
    dev_t m_device = 0;
    ino_t m_inode = 0;
    bool m_hardLinked = false;
    // No mark was given: the name says so, and a taken one is varied.
    bool m_unrecorded = false;
};

} // namespace corvane
