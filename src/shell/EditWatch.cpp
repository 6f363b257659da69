#include "EditWatch.h"

#include "UpDownControl.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace corvane {

namespace {

bool inside(const QWidget *widget, const QList<QWidget *> &skip)
{
    for (const QWidget *outer : skip) {
        if (outer == widget || outer->isAncestorOf(widget))
            return true;
    }
    return false;
}

template <typename Widget> QList<Widget *> controls(QWidget *root, const QList<QWidget *> &skip)
{
    QList<Widget *> found;
    for (Widget *widget : root->findChildren<Widget *>()) {
        if (!inside(widget, skip))
            found << widget;
    }
    return found;
}

} // namespace

void watchEdits(QWidget *root, const QList<QWidget *> &skip, QObject *context,
                const std::function<void()> &onEdit)
{
    const auto edited = [onEdit] { onEdit(); };
    for (QLineEdit *field : controls<QLineEdit>(root, skip)) {
        // A combo box's own line edit is watched through its box.
        if (qobject_cast<QComboBox *>(field->parentWidget()) == nullptr &&
            qobject_cast<QAbstractSpinBox *>(field->parentWidget()) == nullptr)
            QObject::connect(field, &QLineEdit::textEdited, context, edited);
    }
    for (QPlainTextEdit *field : controls<QPlainTextEdit>(root, skip))
        QObject::connect(field, &QPlainTextEdit::textChanged, context, edited);
    for (QComboBox *box : controls<QComboBox>(root, skip)) {
        QObject::connect(box, &QComboBox::activated, context, edited);
        if (box->isEditable())
            QObject::connect(box->lineEdit(), &QLineEdit::textEdited, context, edited);
    }
    for (QAbstractButton *button : controls<QAbstractButton>(root, skip)) {
        if (button->isCheckable())
            QObject::connect(button, &QAbstractButton::clicked, context, edited);
    }
    for (QDateTimeEdit *date : controls<QDateTimeEdit>(root, skip))
        QObject::connect(date, &QDateTimeEdit::dateTimeChanged, context, edited);
    for (UpDownControl *spinner : controls<UpDownControl>(root, skip)) {
        QObject::connect(spinner, &UpDownControl::steppedUp, context, edited);
        QObject::connect(spinner, &UpDownControl::steppedDown, context, edited);
    }
}

} // namespace corvane
