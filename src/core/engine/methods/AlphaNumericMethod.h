#pragma once

#include "engine/MethodUnit.h"
#include "engine/methods/AlphaNumericParameters.h"

#include <QString>

namespace corvane {

struct ProgramSettings;

// Choosing numeric or alphabetic, so that the window and the command line start a choice from
// the same values: numeric starts at MinNumVal, alphabetic at MinAlphVal; either keeps a step,
// "1" when empty.
void chooseSequenceKind(AlphaNumericParameters &p, bool alphabetic,
                        const ProgramSettings &settings);

extern const MethodUnit alphaNumericMethod;

} // namespace corvane
