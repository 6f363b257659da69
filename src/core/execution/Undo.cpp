#include "execution/Undo.h"

#include "execution/UndoRun.h"

namespace corvane {

ExecutionOutcome Undo(RenameSession &session, FileGrid &grid, const ProgramSettings &settings)
{
    UndoRun run(session, grid, settings);
    run.runToEnd();
    return run.takeOutcome();
}

ExecutionOutcome undoRenameRecords(CFiles &records, FileGrid &grid, const ProgramSettings &settings)
{
    UndoRun run(records, grid, settings);
    run.runToEnd();
    return run.takeOutcome();
}

} // namespace corvane
