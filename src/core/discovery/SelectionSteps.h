#pragma once

#include <QString>

#include <optional>

namespace corvane {

class FileGrid;

// The "Selection Steps" and "Start From" boxes: after every change of either, all rows are
// unchecked and then every Steps-th row from Start From on is checked. Steps empty or 0 checks
// nothing; an empty or 0 Start From counts as 1.
struct SelectionStepsOutcome
{
    // The text "Start From" must be set to (it was emptied or set to 0), if any. Setting it
    // is itself a change that applies the steps again.
    std::optional<QString> startFromText;
};

SelectionStepsOutcome applySelectionSteps(FileGrid &grid, const QString &stepsText,
                                          const QString &startFromText, bool changeInStartFrom);

} // namespace corvane
