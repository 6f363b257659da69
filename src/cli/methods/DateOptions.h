#pragma once

#include "MethodOptions.h"

namespace corvane::cli {

// --method date: the Date tab.
extern const MethodOptionBlock dateOptions;

} // namespace corvane::cli
