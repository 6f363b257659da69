#include "ColumnOrder.h"

#include "discovery/ColumnSettings.h"

#include <QHeaderView>

namespace corvane {

QList<int> columnDisplayOrder(const QHeaderView *header)
{
    QList<int> order;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (isListedColumn(column))
            order.append(column);
    }
    return order;
}

void applyColumnDisplayOrder(QHeaderView *header, const QList<int> &order)
{
    for (int position = 0; position < order.size(); ++position) {
        const int column = order.at(position);
        if (column < 0 || column >= header->count())
            continue;
        // The listed columns come first, so the list position is the visual position.
        const int from = header->visualIndex(column);
        if (from != position)
            header->moveSection(from, position);
    }
}

} // namespace corvane
