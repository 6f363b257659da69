#pragma once

#include "common/Status.h"
#include "tags/TagFieldValues.h"
#include "tags/TagFile.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace corvane {

// Writes the given fields into the file's ID3v1 tag (id3v2 false) or ID3v2 tag, leaving every
// other field and frame as the file has it. A failure always says why. A write that had to
// leave something out (a damaged frame) succeeds and says so in notes, when given.
Status writeTagFields(const QString &path, bool id3v2, const TagFieldUpdate &fields,
                      QStringList *notes = nullptr);
// Which tags a write sets.
enum class TagTarget { ID3v1, ID3v2, Both };

// "ID3V1", "ID3V2" or "ID3V1 + ID3V2": the window's choice, and what the history shows.
QString tagTargetCaption(TagTarget target);
// Whether a typed track can go into the target tag(s): both tags take it only when each can
// hold it.
Status checkTrack(TagTarget target, const QString &track);

// A write into one tag or both: its status, its notes, and whether the file changed (a write
// of both tags whose ID3v1 part failed has changed the ID3v2 tag).
struct TagWriteOutcome
{
    Status status;
    QStringList notes;
    bool changed = false;
    // What the write left, when the writer knows it without a read (an ID3v2 write).
    std::optional<TagsLeft> left;
};
// Both tags: the ID3v2 tag first, then the ID3v1 tag when that worked.
TagWriteOutcome writeTags(const QString &path, TagTarget target, const TagFieldUpdate &fields);
// The same into a file already open for writing, whose first bytes (head) were read: an ID3v2
// write neither opens nor reads them again.
TagWriteOutcome writeTags(const QString &path, TagFile &&file, const QByteArray &head,
                          TagTarget target, const TagFieldUpdate &fields);

} // namespace corvane
