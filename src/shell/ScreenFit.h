#pragma once

#include <QSize>

class QWidget;

namespace corvane {

// Sizes a first window (no remembered state) to fit the available area of the screen it opens
// on, whatever the scale: at most `preferred`, never beyond the area, centred on it. The window's
// minimum size shrinks to the area too, so nothing ends up off the screen.
void fitIntoScreen(QWidget *window, QSize preferred);

} // namespace corvane
