#pragma once

#include "engine/Decimal.h"
#include "engine/MethodContext.h"

#include <QString>

namespace corvane {

// The numeric sequence of the AlphaNumeric tab. Insert Before / Insert After and the reset on
// each folder are read from the tab's parameters.
Status GenerateNumericNames(MethodContext &context, Decimal start, Decimal step,
                            const QString &mask, bool decrement);

} // namespace corvane
