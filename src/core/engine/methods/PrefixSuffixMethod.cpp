#include "engine/methods/PrefixSuffixMethod.h"

#include "discovery/FileGrid.h"

namespace corvane {

namespace {

// Only spaces are trimmed: they are what a user types by mistake around a prefix.
QString trimSpaces(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

bool GeneratePrefixSuffixNames(MethodContext &context, const QString &prefix, const QString &suffix)
{
    context.methodErrorText.clear();
    const QString p = trimSpaces(prefix);
    const QString s = trimSpaces(suffix);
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
