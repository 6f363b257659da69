#pragma once

#include "execution/TagWriteRecorder.h"
#include "tags/TagFieldUpdate.h"

#include <QString>

#include <span>
#include <vector>

namespace corvane {

// One file of a tag batch: which tag of it gets which fields.
struct TagWriteRequest
{
    QString path;
    TagTarget target = TagTarget::ID3v2;
    const TagFieldUpdate *fields = nullptr;
};

// A group is written in one go, so a window driving it waits for the whole group: its files
// are counted, and so are their bytes, which a growing write copies.
inline constexpr size_t kTagGroupFiles = 16;
inline constexpr qint64 kTagGroupBytes = qint64(8) * 1024 * 1024;

// Writes the next group of requests: at least the first, at most kTagGroupFiles, and no file
// more once their sizes reach kTagGroupBytes. With a recorder each file is opened once for its
// record and its write; the old tags of the whole group leave this process in one record write
// before the first of its files changes, and the outcomes in one more once the group is written,
// so a kill at any moment leaves every changed file undoable (an outcome that did not get out is
// told by the file's bytes). Without one, a file is written as writeTags writes it. The outcomes,
// in order: their number is how many requests the group took. A file named twice ends the group
// before its second name, so each write starts from what the one before left.
std::vector<TagWriteOutcome> writeTagGroup(std::span<const TagWriteRequest> requests,
                                           TagWriteRecorder *recorder);

} // namespace corvane
