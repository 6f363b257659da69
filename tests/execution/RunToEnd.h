#pragma once

#include "common/Clock.h"
#include "execution/ApplyRun.h"
#include "execution/UndoRun.h"

namespace corvane::test {

// Apply and Undo run to their end in one call, as a caller with no window to keep responsive
// runs them: over the session's records, or over bare records without the session's checks and
// button states.
inline ApplyOutcome Apply(RenameSession &session, FileGrid &grid,
                          const MethodParameters &parameters, const ProgramSettings &settings,
                          const Clock &clock = SystemClock())
{
    ApplyRun run(session, grid, parameters, settings, clock);
    run.runToEnd();
    return run.takeOutcome();
}

inline ApplyOutcome applyRenameRecords(CFiles &records, FileGrid &grid,
                                       const MethodParameters &parameters,
                                       const ProgramSettings &settings, const Clock &clock)
{
    ApplyRun run(records, grid, parameters, settings, clock);
    run.runToEnd();
    return run.takeOutcome();
}

inline ExecutionOutcome Undo(RenameSession &session, FileGrid &grid,
                             const ProgramSettings &settings)
{
    UndoRun run(session, grid, settings);
    run.runToEnd();
    return run.takeOutcome();
}

inline ExecutionOutcome undoRenameRecords(CFiles &records, FileGrid &grid,
                                          const ProgramSettings &settings)
{
    UndoRun run(records, grid, settings);
    run.runToEnd();
    return run.takeOutcome();
}

} // namespace corvane::test
