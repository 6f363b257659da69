#pragma once

#include "MethodOptions.h"

namespace corvane::cli {

// --method prefix-suffix: the Prefix/Suffix tab.
extern const MethodOptionBlock prefixSuffixOptions;

} // namespace corvane::cli
