#include "discovery/ColumnSettings.h"

#include "discovery/FileGrid.h"

#include <algorithm>

namespace corvane {

int listedColumn(int n)
{
    return n < kListedColumns - 1 ? n : FileGrid::Taken;
}

bool isListedColumn(int column)
{
    return (column >= 0 && column < kListedColumns - 1) || column == FileGrid::Taken;
}

ColumnList ColumnList::fromFlags(const QStringList &flags, const QList<int> &displayOrder)
{
    QList<int> order;
    for (int column : displayOrder) {
        if (isListedColumn(column) && !order.contains(column))
            order.append(column);
    }
    for (int n = 0; n < kListedColumns; ++n) {
        if (!order.contains(listedColumn(n)))
            order.append(listedColumn(n));
    }
    ColumnList list;
    for (int column : order) {
        const bool flagged = column < flags.size();
        const bool visible = column == FileGrid::Taken
                                 ? flagged && flags.at(column) == QLatin1String("1")
                                 : !flagged || flags.at(column) == QLatin1String("1");
        list.m_rows.append({column, columnName(column), visible});
    }
    return list;
}

QString ColumnList::columnName(int column)
{
    const QString header = FileGrid::headerText(column);
    return header.isEmpty() ? QString::fromLatin1(QT_TRANSLATE_NOOP("corvane", "Selection"))
                            : header;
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

void ColumnList::showDefaultColumns()
{
    for (ColumnListRow &row : m_rows)
        row.visible = row.column != FileGrid::Taken;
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
    const bool takenShown = std::any_of(m_rows.begin(), m_rows.end(), [](const ColumnListRow &row) {
        return row.column == FileGrid::Taken && row.visible;
    });
    QStringList flags(takenShown ? FileGrid::Taken + 1 : FileGrid::Extension, QStringLiteral("0"));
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
