#include "engine/methods/InsertMethod.h"

#include "discovery/FileGrid.h"
#include "engine/methods/NameText.h"

namespace corvane {

Status GenerateInsertNames(MethodContext &context, const QString &text, qint16 position)
{
    if (text.isEmpty() || position < 1)
        return methodRefusal();

    context.beginRun();
    const FileGrid &grid = context.grid;
    for (int r = 1; r <= grid.rows(); ++r) {
        if (!grid.isChecked(r))
            continue;
        const GridRow &row = context.row(r);
        const QString base = baseName(row);
        // A position beyond the end appends the text.
        const qsizetype at = unitOffset(base, position - 1);
        const QString newBase = base.left(at) + text + base.mid(at);
        context.addRecord(r, withExtension(newBase, row.extension));
    }
    return Status::success();
}

} // namespace corvane
