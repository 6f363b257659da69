#include "engine/methods/NumberingNumeric.h"

#include "engine/methods/NumberingLimits.h"
#include "engine/methods/NumberingName.h"
#include "engine/methods/NumberingSearch.h"
#include "engine/methods/SequenceLoop.h"

#include <algorithm>

namespace corvane {

Status GenerateNumericNames(MethodContext &context, Decimal start, Decimal step,
                            const QString &mask, bool decrement)
{
    const NumberingLimits limits = NumberingLimits::fromSettings(context.settings);
    const AlphaNumericParameters &a = context.parameters.alphaNumeric;
    const SequenceNameShape shape{mask.trimmed(), a.chkInsertBefore, a.chkInsertAfter};

    // The start itself is never checked against the digit limits, only raised to the lowest value.
    const Decimal first = std::max(start, Decimal(static_cast<quint64>(limits.minDigit)));
    return walkSequence(
        context, first,
        [&](const Decimal &value) { return advanceNumeric(value, step, decrement, limits); },
        [&](const GridRow &row, const Decimal &value) {
            return Result<QString>::success(shape.newName(row, value.toString()));
        });
}

} // namespace corvane
