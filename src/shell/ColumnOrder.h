#pragma once

#include <QList>

class QHeaderView;

namespace corvane {

// The grid's listed columns (see ColumnList) from left to right as the header shows them.
QList<int> columnDisplayOrder(const QHeaderView *header);
// Moves the listed columns so that they stand from left to right in the given order.
void applyColumnDisplayOrder(QHeaderView *header, const QList<int> &order);

} // namespace corvane
