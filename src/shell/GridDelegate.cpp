#include "GridDelegate.h"

#include "ColorMapping.h"
#include "ThemeIcons.h"
#include "discovery/FileGrid.h"

#include <QLineEdit>
#include <QPainter>

namespace corvane {

namespace {

bool drawsHorizontal(int style)
{
    return style != 0 && !(style >= 8 && style <= 10);
}
bool drawsVertical(int style)
{
    return style != 0 && !(style >= 4 && style <= 6);
}

QColor lineColor(const GridLook &look)
{
    switch (look.lineStyle) {
    case 2:
    case 5:
    case 9:
        return look.gridColor.darker(130);
    case 3:
    case 6:
    case 10:
        return look.gridColor.lighter(130);
    default:
        return look.gridColor;
    }
}

} // namespace

GridDelegate::GridDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

void GridDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QVariant color = index.data(FileGrid::TextColorRole);
    const QColor text =
        color.isValid() ? toQColor(color.toInt(), option->palette) : m_look.foreColor;
    if (text.isValid()) {
        option->palette.setColor(QPalette::Text, text);
        option->palette.setColor(QPalette::WindowText, text);
    }
    // A cell with a colour of its own (a failed rename in red) keeps it when selected.
    if (color.isValid())
        option->palette.setColor(QPalette::HighlightedText, text);
    else if (m_look.foreColorSel.isValid())
        option->palette.setColor(QPalette::HighlightedText, m_look.foreColorSel);
    if (m_look.backColorSel.isValid())
        option->palette.setColor(QPalette::Highlight, m_look.backColorSel);
    const QVariant picture = index.data(FileGrid::PictureKeyRole);
    if (picture.isValid()) {
        option->icon = pictureIcon(picture.toString());
        if (!option->icon.isNull())
            option->features |= QStyleOptionViewItem::HasDecoration;
    }
}

void GridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (m_look.lineStyle == 0)
        return;
    painter->save();
    painter->setPen(lineColor(m_look));
    const QRect r = option.rect;
    if (drawsHorizontal(m_look.lineStyle))
        painter->drawLine(r.bottomLeft(), r.bottomRight());
    if (drawsVertical(m_look.lineStyle))
        painter->drawLine(r.topRight(), r.bottomRight());
    painter->restore();
}

QWidget *GridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    if (index.column() != FileGrid::FileName)
        return nullptr;
    auto *editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("txtGridEdit"));
    editor->setFrame(false);
    editor->setGeometry(option.rect);
    return editor;
}

void GridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *field = qobject_cast<QLineEdit *>(editor);
    const QString name = index.data(Qt::EditRole).toString();
    field->setText(name);
    // The name without its extension is what one usually edits.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    field->setSelection(0, dot > 0 ? dot : name.size());
    field->setProperty("EditOldName", name);
}

void GridDelegate::setModelData(QWidget *editor, QAbstractItemModel *,
                                const QModelIndex &index) const
{
    auto *field = qobject_cast<QLineEdit *>(editor);
    Q_EMIT renameRequested(index.row() + 1, field->property("EditOldName").toString(),
                           field->text());
}

} // namespace corvane
