#include "engine/methods/NumberingName.h"

#include "discovery/FileGrid.h"
#include "engine/MethodContext.h"

namespace corvane {

QString applyPaddingMask(const QString &value, const QString &mask)
{
    if (mask.isEmpty())
        return value;
    if (value.size() > mask.size())
        return value.left(mask.size());
    return mask.left(mask.size() - value.size()) + value;
}

QString SequenceNameShape::newName(const GridRow &row, const QString &value) const
{
    const QString base = baseName(row);
    QString s = applyPaddingMask(value, mask);
    if (insertAfter)
        s += base;
    if (insertBefore)
        s.prepend(base);
    return withExtension(s, row.extension);
}

} // namespace corvane
