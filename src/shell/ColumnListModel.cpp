#include "ColumnListModel.h"

#include "common/Translations.h"

namespace corvane {

ColumnListModel::ColumnListModel(QObject *parent) : QAbstractTableModel(parent) {}

void ColumnListModel::setList(const ColumnList &list)
{
    beginResetModel();
    m_list = list;
    endResetModel();
}

void ColumnListModel::toggle(int row)
{
    m_list.toggle(row);
    allChanged();
}

void ColumnListModel::selectAll()
{
    m_list.selectAll();
    allChanged();
}

void ColumnListModel::showDefaultColumns()
{
    m_list.showDefaultColumns();
    allChanged();
}

void ColumnListModel::deselectAll()
{
    m_list.deselectAll();
    allChanged();
}

void ColumnListModel::invertSelection()
{
    m_list.invertSelection();
    allChanged();
}

int ColumnListModel::moveUp(int row)
{
    const int to = m_list.moveUp(row);
    allChanged();
    return to;
}

int ColumnListModel::moveDown(int row)
{
    const int to = m_list.moveDown(row);
    allChanged();
    return to;
}

void ColumnListModel::allChanged()
{
    if (m_list.size() > 0)
        Q_EMIT dataChanged(index(0, 0), index(m_list.size() - 1, ColumnCount - 1));
}

int ColumnListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_list.size();
}

int ColumnListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ColumnListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_list.size())
        return {};
    const ColumnListRow &row = m_list.rows().at(index.row());
    switch (index.column()) {
    case SerialNumber:
        if (role == Qt::DisplayRole)
            return QString::number(index.row() + 1);
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        break;
    case ColumnName:
        if (role == Qt::DisplayRole)
            return shownText(row.name);
        break;
    case Visible:
        if (role == Qt::CheckStateRole)
            return row.visible ? Qt::Checked : Qt::Unchecked;
        break;
    default:
        break;
    }
    return {};
}

QVariant ColumnListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole) {
        switch (section) {
        case SerialNumber:
            return tr("Sr#");
        case ColumnName:
            return tr("Column Name");
        case Visible:
            return tr("Visible");
        default:
            return {};
        }
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(
            section == ColumnName ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter));
    return {};
}

Qt::ItemFlags ColumnListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (index.column() == Visible)
        result |= Qt::ItemIsUserCheckable;
    return result;
}

bool ColumnListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != Visible || role != Qt::CheckStateRole)
        return false;
    m_list.setVisible(index.row(), value.value<Qt::CheckState>() == Qt::Checked);
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

} // namespace corvane
