#include "GridDelegate.h"

#include "ColorMapping.h"
#include "GridLinePainter.h"
#include "ThemeIcons.h"
#include "discovery/FileGrid.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPainter>

namespace corvane {

namespace {

// Enough of the back colour that text in the fore colour reads on any picture, little enough
// that the picture still shows through.
constexpr int kPictureVeilAlpha = 190;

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
    // The view's base may be the background picture; a style fills a check box with the base's
    // colour, and a picture brush has none (the box would come out black). The cells themselves
    // stay transparent over the picture.
    if (m_look.backColor.isValid())
        option->palette.setColor(QPalette::Base, m_look.backColor);
    if (index.data(FileGrid::TypedNameRole).toBool())
        option->font.setItalic(true);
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
    if (m_look.overPicture && m_look.backColor.isValid() &&
        !option.state.testFlag(QStyle::State_Selected)) {
        QColor veil = m_look.backColor;
        veil.setAlpha(kPictureVeilAlpha);
        painter->fillRect(option.rect, veil);
    }
    QStyledItemDelegate::paint(painter, option, index);
    paintGridLines(painter, option.rect, m_look.lines, m_look.gridColor);
    if (m_look.lines.frameCurrentCell) {
        const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
        if (view && view->currentIndex() == index)
            paintCurrentCellFrame(painter, option.rect, m_look.foreColor);
    }
}

QWidget *GridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    const bool newName = index.column() == FileGrid::NewFileName;
    if (index.column() != FileGrid::FileName &&
        !(newName && m_newNamesEditable && m_newNamesEditable()))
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
    field->setSelection(0, static_cast<int>(dot > 0 ? dot : name.size()));
    field->setProperty("EditOldName", name);
}

void GridDelegate::setModelData(QWidget *editor, QAbstractItemModel *,
                                const QModelIndex &index) const
{
    auto *field = qobject_cast<QLineEdit *>(editor);
    if (index.column() == FileGrid::NewFileName) {
        if (field->text() != field->property("EditOldName").toString())
            Q_EMIT newNameTyped(index.row() + 1, field->text());
        return;
    }
    Q_EMIT renameRequested(index.row() + 1, field->property("EditOldName").toString(),
                           field->text());
}

} // namespace corvane
