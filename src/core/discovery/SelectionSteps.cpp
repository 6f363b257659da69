#include "discovery/SelectionSteps.h"

#include "discovery/FileGrid.h"

#include <limits>

namespace corvane {

namespace {

// The boxes hold digits only; a value too large for an int still means "beyond every row".
qint64 valueOf(const QString &text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok)
        return text.trimmed().isEmpty() ? 0 : std::numeric_limits<int>::max();
    return value;
}

} // namespace

SelectionStepsOutcome applySelectionSteps(FileGrid &grid, const QString &stepsText,
                                          const QString &startFromText, bool changeInStartFrom)
{
    SelectionStepsOutcome outcome;
    grid.setAllChecks(GridRow::Check::Unchecked);
    const qint64 steps = valueOf(stepsText);
    if (steps <= 0)
        return outcome;
    qint64 start = valueOf(startFromText);
    if (start <= 0) {
        if (changeInStartFrom)
            outcome.startFromText = QStringLiteral("1");
        start = 1;
    }
    if (start > grid.rows())
        return outcome;
    grid.checkEveryNthRow(static_cast<int>(start), static_cast<int>(std::min<qint64>(
                                                       steps, std::numeric_limits<int>::max())));
    return outcome;
}

} // namespace corvane
