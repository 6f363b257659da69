#pragma once

#include "MethodOptions.h"

namespace corvane::cli {

// --method replace and --method remove: the Replace/Remove tab.
extern const MethodOptionBlock replaceOptions;
extern const MethodOptionBlock removeOptions;

} // namespace corvane::cli
