#include "ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace corvane {

namespace {

QScreen *screenOf(QWidget *window)
{
    if (QScreen *screen = window->screen())
        return screen;
    return QGuiApplication::primaryScreen();
}

} // namespace

void fitIntoScreen(QWidget *window, QSize preferred)
{
    QScreen *screen = screenOf(window);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Room for the frame the window manager draws around the window.
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    const QSize frameAllowance = frame.isValid() && !frame.isEmpty() ? frame : QSize(16, 40);
    const QSize room = (area.size() - frameAllowance).expandedTo(QSize(1, 1));
    window->setMinimumSize(window->minimumSize().boundedTo(room));
    const QSize size = preferred.expandedTo(window->minimumSize()).boundedTo(room);
    window->resize(size);
    QRect placed(QPoint(), size + frameAllowance);
    placed.moveCenter(area.center());
    window->move(placed.topLeft());
}

} // namespace corvane
