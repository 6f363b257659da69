#pragma once

#include "engine/MethodContext.h"

#include <QString>

namespace corvane {

// The alphabetic sequence of the AlphaNumeric tab; start may be empty (the lowest letter).
Status GenerateAlphabeticNames(MethodContext &context, const QString &start, qint16 step,
                               const QString &mask, bool decrement);

} // namespace corvane
