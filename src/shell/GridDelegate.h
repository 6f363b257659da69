#pragma once

#include "settings/GridStyles.h"

#include <QColor>
#include <QStyledItemDelegate>

#include <functional>

namespace corvane {

// How the grid's cells look: colours from the settings and the line style code.
struct GridLook
{
    QColor foreColor;
    QColor foreColorSel;
    QColor backColor;
    QColor backColorSel;
    QColor gridColor;
    GridLineLook lines = gridLineLookOf(kDefaultGridStyle, 1);
    // The grid shows a background picture: each cell lays a veil of the back colour over it,
    // so the text keeps its contrast on a dark or busy picture.
    bool overPicture = false;
};

// Paints a cell with its own text colour (a result in red, say) or the grid's, the folder
// pictures of the "File Name" column and the grid lines of the chosen style. Editing the
// "File Name" cell does not write into the model: the edit is handed on as a rename request.
// A previewed "New File Name" may be typed over while the window allows it; a typed one is
// drawn in italics.
class GridDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit GridDelegate(QObject *parent = nullptr);

    void setLook(const GridLook &look) { m_look = look; }
    // Whether a "New File Name" may be typed into now (the preview stands).
    void setNewNamesEditable(std::function<bool()> editable)
    {
        m_newNamesEditable = std::move(editable);
    }
    const GridLook &look() const { return m_look; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

Q_SIGNALS:
    // row is the grid's 1-based row; oldName the cell's text when the edit began.
    void renameRequested(int row, const QString &oldName, const QString &newName) const;
    // A new name typed into row's "New File Name" cell.
    void newNameTyped(int row, const QString &newName) const;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    GridLook m_look;
    std::function<bool()> m_newNamesEditable;
};

} // namespace corvane
