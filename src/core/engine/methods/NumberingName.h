#pragma once

#include <QString>

namespace corvane {

struct GridRow;

// How a sequence value becomes a row's new name: shaped by the padding mask, joined to the
// old base name where Insert After / Insert Before ask for it, the extension kept.
struct SequenceNameShape
{
    QString mask; // trimmed; empty for none
    bool insertBefore = false;
    bool insertAfter = false;

    QString newName(const GridRow &row, const QString &value) const;
};

// The value fitted to the mask: cut on the right when longer, else led by the mask's first
// characters ("000" turns 7 into 007, "ab#" into ab7).
QString applyPaddingMask(const QString &value, const QString &mask);

} // namespace corvane
