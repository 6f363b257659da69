#pragma once

#include "common/Status.h"

#include <QString>

namespace corvane {

class CFiles;
class FileGrid;

// Whether a journal may be written at path for an apply of these records over this grid. An
// existing file is refused unless replace is set (it may be the only record of an earlier
// apply); a path that the batch lists, renames, creates or carries along inside a renamed
// folder is refused always, since the journal and the item would destroy each other.
Status checkJournalPath(const QString &path, bool replace, const FileGrid &grid,
                        const CFiles &records);

} // namespace corvane
