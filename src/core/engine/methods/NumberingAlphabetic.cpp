#include "engine/methods/NumberingAlphabetic.h"

#include "engine/methods/NumberingLimits.h"
#include "engine/methods/NumberingName.h"
#include "engine/methods/NumberingSearch.h"
#include "engine/methods/SequenceLoop.h"

namespace corvane {

namespace {

constexpr qint16 kMaxLetterStep = 26;

} // namespace

Status GenerateAlphabeticNames(MethodContext &context, const QString &start, qint16 step,
                               const QString &mask, bool decrement)
{
    // A larger step would produce characters past "z"; the field only refuses it while typing.
    if (step > kMaxLetterStep)
        return context.fail(QStringLiteral("The step of an alphabetic sequence must not be "
                                           "larger than 26."));

    const NumberingLimits limits = NumberingLimits::fromSettings(context.settings);
    const AlphaNumericParameters &a = context.parameters.alphaNumeric;
    const SequenceNameShape shape{mask.trimmed(), a.chkInsertBefore, a.chkInsertAfter};

    const QString trimmedStart = start.trimmed();
    const QString first = trimmedStart.isEmpty() ? limits.lowestLetterValue() : trimmedStart;
    return walkSequence(
        context, first,
        [&](const QString &value) { return advanceAlphabetic(value, step, decrement, limits); },
        [&](const GridRow &row, const QString &value) {
            return Result<QString>::success(shape.newName(row, value));
        });
}

} // namespace corvane
