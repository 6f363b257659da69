#include "engine/methods/ReplaceMethod.h"

#include "discovery/FileGrid.h"
#include "engine/methods/NameText.h"

#include <limits>

namespace corvane {

namespace {

Qt::CaseSensitivity sensitivity(bool caseSensitive)
{
    return caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

// UTF-16 index of the n-th occurrence, each searched after the end of the one before, or -1.
// Case-insensitive comparison uses Unicode simple case folding, so a match is always as
// long as findText.
qsizetype nthOccurrence(const QString &text, const QString &findText, int n, Qt::CaseSensitivity cs)
{
    if (n < 1)
        return -1;
    qsizetype at = text.indexOf(findText, 0, cs);
    for (int k = 1; k < n && at >= 0; ++k)
        at = text.indexOf(findText, at + findText.size(), cs);
    return at;
}

// Replaces at most `count` non-overlapping occurrences (all when count is -1) in text from
// the UTF-16 index `from` on, scanning left to right; the inserted text is not searched again.
QString replaceFrom(const QString &text, qsizetype from, const QString &findText,
                    const QString &replacement, int count, Qt::CaseSensitivity cs)
{
    QString result = text.left(from);
    for (int done = 0; count < 0 || done < count; ++done) {
        const qsizetype at = text.indexOf(findText, from, cs);
        if (at < 0)
            break;
        result += QStringView(text).mid(from, at - from);
        result += replacement;
        from = at + findText.size();
    }
    result += QStringView(text).mid(from);
    return result;
}

} // namespace

Status GenerateReplaceNames(MethodContext &context, const QString &findText,
                            const QString &replacement, qint16 firstOccurrence,
                            qint16 occurrenceCount, bool caseSensitive)
{
    if (findText.isEmpty())
        return methodRefusal();

    context.beginRun();
    const Qt::CaseSensitivity cs = sensitivity(caseSensitive);
    const FileGrid &grid = context.grid;
    for (int r = 1; r <= grid.rows(); ++r) {
        if (!grid.isChecked(r))
            continue;
        if (occurrenceCount < -1)
            return context.fail(QStringLiteral("Invalid argument: the occurrence count must be "
                                               "-1 for all occurrences, or 0 or more."));

        const GridRow &row = context.row(r);
        const QString base = baseName(row);
        qsizetype start = 0;
        if (firstOccurrence > 1)
            start = nthOccurrence(base, findText, firstOccurrence, cs);
        // Fewer occurrences than the first one asked for: the name stays as it is.
        const QString newBase =
            start < 0 ? base : replaceFrom(base, start, findText, replacement, occurrenceCount, cs);
        context.addRecord(r, withExtension(newBase, row.extension));
    }
    return Status::success();
}

qint16 FindOccurrence(const QString &text, const QString &findText, qint16 n, bool caseSensitive)
{
    if (findText.isEmpty())
        return 0;
    const qsizetype at = nthOccurrence(text, findText, n, sensitivity(caseSensitive));
    const qsizetype position = at < 0 ? 0 : characterCount(QStringView(text).left(at)) + 1;
    // A position that a 16-bit result cannot hold is reported as not found.
    return position > std::numeric_limits<qint16>::max() ? 0 : static_cast<qint16>(position);
}

} // namespace corvane
