#pragma once

#include "engine/MethodParameters.h"

namespace corvane {

struct ProgramSettings;

// What choosing an option does to the other fields of its tab, so that the window and the
// command line start a choice from the same values. Only texts and ticks change here; how the
// controls look (greyed, hidden) is the window's business.

// Numeric starts at MinNumVal, alphabetic at MinAlphVal; either keeps a step, "1" when empty.
void chooseSequenceKind(AlphaNumericParameters &p, bool alphabetic,
                        const ProgramSettings &settings);
// The chosen side's position field becomes "1" when empty.
void chooseInsertOrDelete(InsertDeleteParameters &p, bool del);
// Every occurrence leaves nothing for the occurrence fields to say: they are emptied.
void setAllOccurance(ReplaceRemoveParameters &p, bool all);
// The two extension boxes exclude each other; an unticked Add/Change keeps no extension text.
void setAddChangeExtension(GeneralParameters &p, bool add);
void setRemoveExtension(GeneralParameters &p, bool remove);

} // namespace corvane
