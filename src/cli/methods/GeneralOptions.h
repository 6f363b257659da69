#pragma once

#include "MethodOptions.h"

namespace corvane::cli {

// --method general: the General tab.
extern const MethodOptionBlock generalOptions;

} // namespace corvane::cli
