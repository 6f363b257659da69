#pragma once

#include "engine/MethodTab.h"

#include <span>

namespace corvane {

struct MethodUnit;

// The rename methods in the order of the tab strip: the one place that lists them.
std::span<const MethodUnit *const> methodUnits();
const MethodUnit &methodUnit(MethodTab tab);

} // namespace corvane
