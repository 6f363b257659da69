#pragma once

#include "common/Result.h"
#include "common/Status.h"
#include "tags/TagFieldUpdate.h"
#include "tags/TagFile.h"

#include <QByteArray>
#include <QString>

namespace corvane {

// A file's place in the record of its batch: its number, the mark of the copy a growing write
// of it makes beside it, and the bytes the record read from its start, which the write takes
// as they are rather than reading them again.
struct TagWriteEntry
{
    qint64 number = 0;
    QString mark;
    QByteArray head;
};

// What a batch of tag writes tells its record (the history), so it can be undone later. The
// writes go in groups: each file of a group is opened once, its old tags noted from that open
// file (before), and the group's notes handed on at once (keep) before the first of its files
// changes; then each is written and its outcome noted (after), and those are kept together.
class TagWriteRecorder
{
public:
    virtual ~TagWriteRecorder() = default;
    // Before the file at path, open for writing, is written. A failure means it must not be.
    virtual Result<TagWriteEntry> before(const QString &path, const TagFile &file) = 0;
    // What was noted goes out of this process, so that it survives a kill from here on. A
    // failure means no file noted since the last keep may be written.
    virtual Status keep() = 0;
    // The outcome of the entry's write; a failure says the record could not note it.
    virtual Status after(const TagWriteEntry &entry, const QString &path,
                         const TagWriteOutcome &outcome) = 0;
    // The batch's end: completed, or stopped part-way.
    virtual void finish(bool completed) = 0;
};

} // namespace corvane
