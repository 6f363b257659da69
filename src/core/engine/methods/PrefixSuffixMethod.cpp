#include "engine/methods/PrefixSuffixMethod.h"

#include "common/SpaceTrim.h"
#include "discovery/FileGrid.h"

namespace corvane {

bool GeneratePrefixSuffixNames(MethodContext &context, const QString &prefix, const QString &suffix)
{
    context.methodErrorText.clear();
    const QString p = withoutOuterSpaces(prefix).toString();
    const QString s = withoutOuterSpaces(suffix).toString();
    if (p.isEmpty() && s.isEmpty()) {
        context.methodErrorText = QStringLiteral("Prefix or Suffix string must be entered.");
        return false;
    }

    context.beginRun();
    const FileGrid &grid = context.grid;
    for (int r = 1; r <= grid.rows(); ++r) {
        if (!grid.isChecked(r))
            continue;
        const GridRow &row = grid.row(r);
        const QString newBase = p + baseName(row) + s;
        context.addRecord(r, withExtension(newBase, row.extension));
    }
    return true;
}

} // namespace corvane
