#pragma once

#include "common/Status.h"

namespace corvane {

struct MethodContext;

// Converts the selected tab's fields into the arguments of its rename method and runs it.
// A failure carries the conversion's description; a method that failed by itself gives a
// failure with an empty description and has said why in the context's error text.
Status runSelectedMethod(MethodContext &context);

} // namespace corvane
