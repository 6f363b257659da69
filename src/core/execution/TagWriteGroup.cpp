#include "execution/TagWriteGroup.h"

#include "common/StepHook.h"
#include "tags/ReplacementFile.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace corvane {

namespace {

// A file of the group between its record and its write.
struct Pending
{
    TagFile file;
    std::optional<TagWriteEntry> entry;
    TagWriteOutcome outcome;
};

// The file, opened for writing at once: a file that cannot be written is refused before anything
// of it is recorded, in the words the writer uses.
Pending opened(const TagWriteRequest &request)
{
    Pending pending;
    if (const Status open = pending.file.open(request.path, TagFile::Access::ReadWrite); !open)
        pending.outcome.status =
            Status::failure(request.path + QStringLiteral(": ") + open.error());
    return pending;
}

bool sameFile(const TagFile &a, const TagFile &b)
{
    return a.descriptor() >= 0 && b.descriptor() >= 0 && a.info().st_dev == b.info().st_dev &&
           a.info().st_ino == b.info().st_ino;
}

} // namespace

std::vector<TagWriteOutcome> writeTagGroup(std::span<const TagWriteRequest> requests,
                                           TagWriteRecorder *recorder)
{
    std::vector<TagWriteOutcome> outcomes;
    if (requests.empty())
        return outcomes;
    if (!recorder) {
        const TagWriteRequest &request = requests.front();
        outcomes.push_back(writeTags(request.path, request.target, *request.fields));
        return outcomes;
    }
    std::vector<Pending> group;
    qint64 bytes = 0;
    while (group.size() < requests.size() && group.size() < kTagGroupFiles &&
           (group.empty() || bytes < kTagGroupBytes)) {
        Pending pending = opened(requests[group.size()]);
        // A file named twice is written once per group: its second write starts from what the
        // first left, not from the bytes read before it.
        if (std::any_of(group.begin(), group.end(),
                        [&](const Pending &other) { return sameFile(other.file, pending.file); }))
            break;
        if (pending.file.descriptor() >= 0) {
            Result<TagWriteEntry> entry =
                recorder->before(requests[group.size()].path, pending.file);
            if (entry)
                pending.entry = std::move(entry.value());
            else
                pending.outcome.status = Status::failure(entry.error());
        }
        bytes += pending.file.size();
        group.push_back(std::move(pending));
    }
    // No file of the group changes before the record of every one of them is out.
    const Status kept = recorder->keep();
    for (size_t i = 0; i < group.size(); ++i) {
        Pending &pending = group[i];
        const TagWriteRequest &request = requests[i];
        if (!pending.entry) {
            outcomes.push_back(std::move(pending.outcome));
            continue;
        }
        if (!kept) {
            (void)pending.file.close();
            outcomes.push_back({kept, {}, false, std::nullopt});
            continue;
        }
        ReplacementFile::markNext(pending.entry->mark);
        TagWriteOutcome outcome = writeTags(request.path, std::move(pending.file),
                                            pending.entry->head, request.target, *request.fields);
        ReplacementFile::markNext({});
        passStep("tag written");
        if (const Status noted = recorder->after(*pending.entry, request.path, outcome);
            !noted && outcome.status)
            outcome.notes << noted.error();
        outcomes.push_back(std::move(outcome));
    }
    if (const Status noted = recorder->keep(); !noted) {
        for (TagWriteOutcome &outcome : outcomes) {
            if (outcome.changed && !outcome.notes.contains(noted.error()))
                outcome.notes << noted.error();
        }
    }
    return outcomes;
}

} // namespace corvane
