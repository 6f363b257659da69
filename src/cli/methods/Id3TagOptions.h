#pragma once

#include "MethodOptions.h"

namespace corvane::cli {

// --method id3-mask: the ID3 Tag tab's mask.
extern const MethodOptionBlock id3MaskOptions;

} // namespace corvane::cli
