#pragma once

#include "MethodOptions.h"

namespace corvane::cli {

// Options that more than one method takes, each one entry so --help lists it once.
extern const MethodOption stepOption;
extern const MethodOption decrementOption;
extern const MethodOption resetEachFolderOption;
extern const MethodOption prefixOption;
extern const MethodOption suffixOption;

} // namespace corvane::cli
