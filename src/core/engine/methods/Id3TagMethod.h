#pragma once

#include "engine/MethodUnit.h"
#include "engine/methods/Id3MaskParameters.h"

#include <QString>

namespace corvane {

extern const MethodUnit id3TagMethod;

} // namespace corvane
