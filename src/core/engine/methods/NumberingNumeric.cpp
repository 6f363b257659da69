#include "engine/methods/NumberingNumeric.h"

#include "discovery/FileGrid.h"
#include "engine/MethodParameters.h"
#include "engine/methods/NumberingLimits.h"
#include "engine/methods/NumberingName.h"
#include "engine/methods/NumberingSearch.h"

#include <algorithm>

namespace corvane {

bool GenerateNumericNames(MethodContext &context, Decimal start, Decimal step, const QString &mask,
                          bool decrement)
{
    context.beginRun();
    const NumberingLimits limits = NumberingLimits::fromSettings(context.settings);
    const AlphaNumericParameters &a = context.parameters.alphaNumeric;
    const SequenceNameShape shape{mask.trimmed(), a.chkInsertBefore, a.chkInsertAfter};
    const bool resetOnEachFolder = context.parameters.chkResetOnEachFolder;

    // The start itself is never checked against the digit limits, only raised to the lowest value.
    const Decimal first = std::max(start, Decimal(static_cast<quint64>(limits.minDigit)));
    Decimal value = first;
    // The next value is computed only when a further checked row takes it, so a run never
    // fails for a value no row uses.
    bool advanceDue = false;
    QString previousFolder;

    const FileGrid &grid = context.grid;
    for (int r = 1; r <= grid.rows(); ++r) {
        const GridRow &row = grid.row(r);
        if (grid.isChecked(r)) {
            if (resetOnEachFolder && row.location != previousFolder) {
                value = first;
                advanceDue = false;
            }
            if (advanceDue) {
                const auto next = advanceNumeric(value, step, decrement, limits);
                if (!next)
                    return context.fail(next.error());
                value = next.value();
            }
            if (!context.addRecord(r, shape.newName(row, value.toString())))
                return context.fail(QStringLiteral("Out of memory"));
            advanceDue = true;
        }
        previousFolder = row.location;
    }
    return true;
}

} // namespace corvane
