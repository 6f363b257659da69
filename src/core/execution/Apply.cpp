#include "execution/Apply.h"

#include "execution/ApplyRun.h"

namespace corvane {

ApplyOutcome Apply(RenameSession &session, FileGrid &grid, const MethodParameters &parameters,
                   const ProgramSettings &settings, const Clock &clock)
{
    ApplyRun run(session, grid, parameters, settings, clock);
    run.runToEnd();
    return run.takeOutcome();
}

ApplyOutcome applyRenameRecords(CFiles &renameRecords, FileGrid &grid,
                                const MethodParameters &parameters, const ProgramSettings &settings,
                                const Clock &clock)
{
    ApplyRun run(renameRecords, grid, parameters, settings, clock);
    run.runToEnd();
    return run.takeOutcome();
}

} // namespace corvane
