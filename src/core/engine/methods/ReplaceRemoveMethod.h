#pragma once

#include "engine/MethodUnit.h"
#include "engine/methods/ReplaceRemoveParameters.h"

#include <QString>

namespace corvane {

// Every occurrence leaves nothing for the occurrence fields to say: they are emptied.
void setAllOccurance(ReplaceRemoveParameters &p, bool all);

extern const MethodUnit replaceRemoveMethod;

} // namespace corvane
