#pragma once

#include <QString>

namespace corvane {

struct MethodParameters;

// A step of a batch as one line of the window's Steps list: `Replace "IMG_" with "photo-"`,
// `Case: name lower, extension lower`.
QString stepSummary(const MethodParameters &step);

} // namespace corvane
