#pragma once

#include "common/Clock.h"
#include "execution/ExecutionOutcome.h"

namespace corvane {

class CFiles;
class FileGrid;
class RenameSession;
struct MethodParameters;
struct ProgramSettings;

// Renames every record of the last preview on disk, in record order, each in its own folder.
// Rows show their result; records that failed are dropped, so the rest is what Undo renames
// back. Refused while Apply is disabled or when the grid changed since the preview.
// The whole run in one call, for callers with no window to keep responsive; ApplyRun does
// the same work in slices.
ApplyOutcome Apply(RenameSession &session, FileGrid &grid, const MethodParameters &parameters,
                   const ProgramSettings &settings, const Clock &clock = SystemClock());

// The renames themselves, over records that match the grid's rows, without the checks and the
// button states around them.
ApplyOutcome applyRenameRecords(CFiles &renameRecords, FileGrid &grid,
                                const MethodParameters &parameters, const ProgramSettings &settings,
                                const Clock &clock);

} // namespace corvane
