#include "GridLinePainter.h"

#include <QPainter>

namespace corvane {

namespace {

struct EdgeColors
{
    QColor topLeft;
    QColor bottomRight;
};

EdgeColors edgeColorsOf(GridLineLook::Relief relief, const QColor &line)
{
    const QColor light = line.lighter(160);
    const QColor dark = line.darker(160);
    switch (relief) {
    case GridLineLook::Relief::Inset:
        return {dark, light};
    case GridLineLook::Relief::Raised:
        return {light, dark};
    default:
        return {QColor(), line};
    }
}

} // namespace

void paintGridLines(QPainter *painter, const QRect &cell, const GridLineLook &look,
                    const QColor &lineColor)
{
    if (look.relief == GridLineLook::Relief::None || (!look.horizontal && !look.vertical))
        return;
    painter->save();
    const EdgeColors colors = edgeColorsOf(look.relief, lineColor);
    const Qt::PenStyle penStyle =
        look.relief == GridLineLook::Relief::Dotted ? Qt::DotLine : Qt::SolidLine;
    if (colors.topLeft.isValid()) {
        painter->setPen(QPen(colors.topLeft, 0, penStyle));
        if (look.horizontal)
            painter->drawLine(cell.topLeft(), cell.topRight());
        if (look.vertical)
            painter->drawLine(cell.topLeft(), cell.bottomLeft());
    }
    painter->setPen(QPen(colors.bottomRight, 0, penStyle));
    if (look.horizontal)
        painter->drawLine(cell.bottomLeft(), cell.bottomRight());
    if (look.vertical)
        painter->drawLine(cell.topRight(), cell.bottomRight());
    painter->restore();
}

void paintCurrentCellFrame(QPainter *painter, const QRect &cell, const QColor &color)
{
    painter->save();
    painter->setPen(QPen(color, 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(cell.adjusted(1, 1, -1, -1));
    painter->restore();
}

} // namespace corvane
