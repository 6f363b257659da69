#pragma once

#include "MethodOptions.h"

namespace corvane::cli {

// --method numeric and --method alphabetic: the AlphaNumeric tab.
extern const MethodOptionBlock numericOptions;
extern const MethodOptionBlock alphabeticOptions;

} // namespace corvane::cli
