#pragma once

#include "MethodOptions.h"

namespace corvane::cli {

// --method insert and --method delete: the Insert/Delete tab.
extern const MethodOptionBlock insertOptions;
extern const MethodOptionBlock deleteOptions;

} // namespace corvane::cli
