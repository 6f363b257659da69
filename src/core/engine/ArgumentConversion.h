#pragma once

#include "common/Result.h"
#include "engine/Decimal.h"

#include <QString>

namespace corvane {

// Turns the text of a count or position field into the number a rename method takes.
// Blanks around the number are ignored and a sign is allowed; anything else but digits
// (a fraction, a letter, an empty text) is "Type mismatch", a number out of range "Overflow".

// A negative number becomes 0: for the numeric sequence a start below the lowest value is
// raised to it and a step of 0 or less counts as 1, so nothing that matters is lost.
Result<Decimal> toDecimalArgument(const QString &text);
Result<qint16> toInteger16Argument(const QString &text);

} // namespace corvane
