#pragma once

#include "settings/GridStyles.h"

#include <QColor>
#include <QRect>

class QPainter;

namespace corvane {

// Draws the grid lines of one cell. Each cell draws its own edges, so neighbouring cells
// together make the line between them: a flat line, or the dark and light pair of a sunken
// or raised edge.
void paintGridLines(QPainter *painter, const QRect &cell, const GridLineLook &look,
                    const QColor &lineColor);

// The frame a spreadsheet draws around its current cell.
void paintCurrentCellFrame(QPainter *painter, const QRect &cell, const QColor &color);

} // namespace corvane
