#include "discovery/ColumnSettings.h"

#include "discovery/FileGrid.h"

namespace corvane {

ColumnList ColumnList::fromFlags(const QStringList &flags, const QList<int> &displayOrder)
{
    QList<int> order;
    for (int column : displayOrder) {
        if (column >= 0 && column < kListedColumns && !order.contains(column))
            order.append(column);
    }
    for (int column = 0; column < kListedColumns; ++column) {
        if (!order.contains(column))
            order.append(column);
    }
    ColumnList list;
    for (int column : order) {
        const bool visible = column >= flags.size() || flags.at(column) == QLatin1String("1");
        list.m_rows.append({column, columnName(column), visible});
    }
    return list;
}

QString ColumnList::columnName(int column)
{
    const QString header = FileGrid::headerText(column);
    return header.isEmpty() ? QStringLiteral("Selection") : header;
}

void ColumnList::setVisible(int row, bool visible)
{
    if (row >= 0 && row < size())
        m_rows[row].visible = visible;
}

void ColumnList::toggle(int row)
{
    if (row >= 0 && row < size())
        m_rows[row].visible = !m_rows[row].visible;
}

void ColumnList::selectAll()
{
    for (ColumnListRow &row : m_rows)
        row.visible = true;
}

void ColumnList::deselectAll()
{
    for (ColumnListRow &row : m_rows)
        row.visible = false;
}

void ColumnList::invertSelection()
{
    for (ColumnListRow &row : m_rows)
        row.visible = !row.visible;
}

int ColumnList::moveUp(int row)
{
    if (row <= 0 || row >= size())
        return row;
    m_rows.swapItemsAt(row, row - 1);
    return row - 1;
}

int ColumnList::moveDown(int row)
{
    if (row < 0 || row >= size() - 1)
        return row;
    m_rows.swapItemsAt(row, row + 1);
    return row + 1;
}

QString ColumnList::visibilityText() const
{
    QStringList flags(kListedColumns, QStringLiteral("0"));
    for (const ColumnListRow &row : m_rows) {
        if (row.visible)
            flags[row.column] = QStringLiteral("1");
    }
    return flags.join(QLatin1Char(','));
}

QList<int> ColumnList::displayOrder() const
{
    QList<int> order;
    order.reserve(m_rows.size());
    for (const ColumnListRow &row : m_rows)
        order.append(row.column);
    return order;
}

} // namespace corvane
