#pragma once

#include "common/Colors.h"

#include <QColor>
#include <QPalette>

namespace corvane {

// A stored colour value as a real colour: 0x00BBGGRR, or a system colour (top bit set) taken
// from the palette role its low byte names.
QColor toQColor(ColorValue value, const QPalette &palette);
// The stored form of a chosen colour (always an explicit RGB value).
ColorValue fromQColor(const QColor &color);

} // namespace corvane
