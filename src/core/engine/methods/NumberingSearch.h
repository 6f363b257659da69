#pragma once

#include "common/Result.h"
#include "engine/Decimal.h"
#include "engine/methods/NumberingLimits.h"

#include <QString>

namespace corvane {

// The next value of a sequence: one step (or more) on from the current value, skipping every
// value that holds a digit or letter outside the limits. The skipping is computed rather than
// counted one value at a time, so wide gaps cost nothing; when no later value can qualify
// (for instance a minimum above the maximum) the result is a failure that says so.

// Numeric: step 0 counts as 1; counting down stops at the lowest digit.
Result<Decimal> advanceNumeric(Decimal value, Decimal step, bool decrement,
                               const NumberingLimits &limits);
// Alphabetic: step 0 or less counts as 1 (at most 26); counting down past the first value
// continues with the lowest letter.
Result<QString> advanceAlphabetic(const QString &value, qint16 step, bool decrement,
                                  const NumberingLimits &limits);

} // namespace corvane
