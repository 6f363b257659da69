#pragma once

#include <QDate>
#include <QDateTime>
#include <QStringView>
#include <QTime>

#include <optional>

namespace corvane {

// A time as a clock showed it (a camera's, or this machine's for a file's modification time):
// a date and a time of day with no zone. It is kept in a QDateTime marked Qt::UTC only so that
// nothing converts it; a local QDateTime would move it by the machine's zone, and would drop
// the hour that summer time skips.
using ClockReading = QDateTime;

// The first and last years a name's date can hold; a reading outside them is no reading.
constexpr int kFirstClockYear = 100;
constexpr int kLastClockYear = 9999;

bool clockYearInRange(const QDate &date);
// The reading of a valid date and time within the years above, else none.
std::optional<ClockReading> clockReading(const QDate &date, const QTime &time);
// An instant as this machine's clock shows it.
ClockReading localClockReading(const QDateTime &instant);

// "2026:12:05 14:03:59", as Exif writes it (some writers use "-" in the date); what follows
// the seconds is not looked at. Zeros, blanks, garbage and years out of range are none.
std::optional<ClockReading> exifClockReading(QStringView text);
// An XMP date, "2026-12-05T14:03:59+01:00", with its time of day as written: the zone is not
// applied. A date alone is its midnight; a year or a month alone is none.
std::optional<ClockReading> xmpClockReading(QStringView text);

} // namespace corvane
