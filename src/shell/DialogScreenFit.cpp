#include "DialogScreenFit.h"

#include <QBoxLayout>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>

namespace corvane {

namespace {

const char *const kFitted = "corvaneFittedToScreen";

// What the window manager's frame takes; before the first show it is not known yet.
QSize frameOf(const QWidget *window)
{
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    return frame.isValid() && !frame.isEmpty() ? frame : QSize(16, 40);
}

// Moves everything above the dialog's last row (its buttons) into a scrolling area, so the
// controls keep their sizes and the buttons stay where they can be reached.
bool scrollContent(QDialog *dialog)
{
    auto *layout = qobject_cast<QBoxLayout *>(dialog->layout());
    if (!layout || layout->direction() != QBoxLayout::TopToBottom || layout->count() < 2)
        return false;
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("scrolledContent"));
    auto *inner = new QVBoxLayout(content);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(layout->spacing());
    while (layout->count() > 1) {
        const int stretch = layout->stretch(0);
        QLayoutItem *item = layout->takeAt(0);
        if (QWidget *widget = item->widget()) {
            inner->addWidget(widget, stretch);
            delete item;
        } else if (QLayout *sub = item->layout()) {
            sub->setParent(nullptr);
            inner->addLayout(sub, stretch);
        } else {
            inner->addItem(item);
        }
    }
    auto *area = new QScrollArea(dialog);
    area->setObjectName(QStringLiteral("scrollContent"));
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(content);
    layout->insertWidget(0, area, 1);
    return true;
}

} // namespace

DialogScreenFit::DialogScreenFit(QObject *parent) : QObject(parent) {}

void DialogScreenFit::fit(QDialog *dialog)
{
    QScreen *screen = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize frame = frameOf(dialog);
    const QSize room = (area.size() - frame).expandedTo(QSize(1, 1));
    const QSize size = dialog->size().expandedTo(dialog->minimumSizeHint());
    if (size.width() <= room.width() && size.height() <= room.height())
        return;
    const QSize least = dialog->minimumSizeHint().expandedTo(dialog->minimumSize());
    if ((least.width() > room.width() || least.height() > room.height()) && scrollContent(dialog))
        dialog->layout()->activate();
    dialog->setMinimumSize(dialog->minimumSize().boundedTo(room));
    dialog->resize(size.boundedTo(room));
    QRect placed(dialog->pos(), dialog->size() + frame);
    // Over its parent where it was, but wholly inside the free area.
    placed.moveLeft(qBound(area.left(), placed.left(), area.right() + 1 - placed.width()));
    placed.moveTop(qBound(area.top(), placed.top(), area.bottom() + 1 - placed.height()));
    dialog->move(placed.topLeft());
}

bool DialogScreenFit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (dialog && dialog->isWindow() && !dialog->property(kFitted).toBool()) {
            dialog->setProperty(kFitted, true);
            fit(dialog);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace corvane
