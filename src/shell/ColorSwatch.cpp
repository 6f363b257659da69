#include "ColorSwatch.h"

#include "ColorMapping.h"

#include <QApplication>
#include <QEvent>

namespace corvane {

ColorSwatch::ColorSwatch(const QString &name, QWidget *parent) : ColorSwatch(parent)
{
    setObjectName(name);
}

ColorSwatch::ColorSwatch(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(true);
    setMinimumSize(48, 20);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    refresh();
}

void ColorSwatch::setValue(ColorValue value)
{
    m_value = value;
    refresh();
}

QColor ColorSwatch::shownColor() const
{
    // System colours follow the application's palette, not the swatch's own fill.
    return toQColor(m_value, QApplication::palette());
}

void ColorSwatch::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::ApplicationPaletteChange)
        refresh();
}

void ColorSwatch::refresh()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, shownColor());
    setPalette(pal);
    setToolTip(shownColor().name());
}

} // namespace corvane
