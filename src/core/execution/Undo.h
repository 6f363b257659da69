#pragma once

#include "execution/ExecutionOutcome.h"

namespace corvane {

class CFiles;
class FileGrid;
class RenameSession;
struct ProgramSettings;

// Renames back what the last Apply renamed, newest first. Rows are found by the items' paths,
// so a grid listed again after the Apply still shows the results. The whole run in one call;
// UndoRun does the same work in slices.
ExecutionOutcome Undo(RenameSession &session, FileGrid &grid, const ProgramSettings &settings);

// The renames back, without the check and the button state around them.
ExecutionOutcome undoRenameRecords(CFiles &records, FileGrid &grid,
                                   const ProgramSettings &settings);

} // namespace corvane
