#include "engine/methods/DeleteMethod.h"

#include "discovery/FileGrid.h"
#include "engine/methods/NameText.h"

namespace corvane {

Status GenerateDeleteNames(MethodContext &context, qint16 fromPosition, qint16 count)
{
    context.beginRun();
    const FileGrid &grid = context.grid;
    for (int r = 1; r <= grid.rows(); ++r) {
        if (!grid.isChecked(r))
            continue;
        if (fromPosition < 1)
            return context.fail(
                QStringLiteral("Invalid argument: the character position must be 1 or more."));
        if (count < 0)
            return context.fail(
                QStringLiteral("Invalid argument: the number of characters must not be negative."));

        const GridRow &row = context.row(r);
        const QString base = baseName(row);
        // A run that starts or reaches beyond the end removes only what is there.
        const qsizetype from = unitOffset(base, fromPosition - 1);
        const qsizetype to = unitOffset(base, qsizetype(fromPosition) - 1 + count);
        const QString newBase = base.left(from) + base.mid(to);
        context.addRecord(r, withExtension(newBase, row.extension));
    }
    return Status::success();
}

} // namespace corvane
