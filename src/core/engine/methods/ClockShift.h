#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace corvane {

// A correction for a camera whose clock was wrong, or left on the time of home: a signed span
// of days and a time of day, typed as "+1:00", "-0:30:15", "+2d" or "-1d 3:00" (no sign is
// "+"). The seconds it adds to a clock reading; an empty text is no shift. Empty when the text
// is not such a span.
std::optional<qint64> parseClockShift(QStringView text);

// Why the text was refused, as the preview's message says it.
QString clockShiftRefusal();

} // namespace corvane
