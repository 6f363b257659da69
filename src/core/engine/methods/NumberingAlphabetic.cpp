#include "engine/methods/NumberingAlphabetic.h"

#include "discovery/FileGrid.h"
#include "engine/MethodParameters.h"
#include "engine/methods/NumberingLimits.h"
#include "engine/methods/NumberingName.h"
#include "engine/methods/NumberingSearch.h"

namespace corvane {

namespace {

constexpr qint16 kMaxLetterStep = 26;

} // namespace

bool GenerateAlphabeticNames(MethodContext &context, const QString &start, qint16 step,
                             const QString &mask, bool decrement)
{
    // A larger step would produce characters past "z"; the field only refuses it while typing.
    if (step > kMaxLetterStep)
        return context.fail(QStringLiteral("The step of an alphabetic sequence must not be "
                                           "larger than 26."));

    context.beginRun();
    const NumberingLimits limits = NumberingLimits::fromSettings(context.settings);
    const AlphaNumericParameters &a = context.parameters.alphaNumeric;
    const SequenceNameShape shape{mask.trimmed(), a.chkInsertBefore, a.chkInsertAfter};
    const bool resetOnEachFolder = context.parameters.chkResetOnEachFolder;

    const QString trimmedStart = start.trimmed();
    const QString first = trimmedStart.isEmpty() ? limits.lowestLetterValue() : trimmedStart;
    QString value = first;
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
                auto next = advanceAlphabetic(value, step, decrement, limits);
                if (!next)
                    return context.fail(next.error());
                value = std::move(next.value());
            }
            if (!context.addRecord(r, shape.newName(row, value)))
                return context.fail(QStringLiteral("Out of memory"));
            advanceDue = true;
        }
        previousFolder = row.location;
    }
    return true;
}

} // namespace corvane
