#pragma once

#include "discovery/ColumnSettings.h"

#include <QAbstractTableModel>

namespace corvane {

// The preferences' column list as a table: "Sr#", "Column Name" and the "Visible" check box,
// the only cell that can be edited.
class ColumnListModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column : int { SerialNumber = 0, ColumnName = 1, Visible = 2, ColumnCount };

    explicit ColumnListModel(QObject *parent = nullptr);

    const ColumnList &list() const { return m_list; }
    void setList(const ColumnList &list);

    void toggle(int row);
    void selectAll();
    void showDefaultColumns();
    void deselectAll();
    void invertSelection();
    int moveUp(int row);
    int moveDown(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

private:
    void allChanged();

    ColumnList m_list;
};

} // namespace corvane
