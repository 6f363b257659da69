#pragma once

#include "tags/ClockReading.h"

#include <QString>

#include <optional>

namespace corvane {

// The capture time of a Canon CRW (CIFF) file: its capture time record as the camera wrote it,
// the clock reading in seconds since 1970. (The metadata library turns that value into text
// through the machine's zone, which shifts it by the zone's offset.) None when the record is
// missing, zero or the file is not CIFF.
std::optional<ClockReading> crwCaptureTime(const QString &path);

} // namespace corvane
