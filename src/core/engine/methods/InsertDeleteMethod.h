#pragma once

#include "engine/MethodUnit.h"
#include "engine/methods/InsertDeleteParameters.h"

#include <QString>

namespace corvane {

// Choosing insert or delete: the chosen side's position field becomes "1" when empty.
void chooseInsertOrDelete(InsertDeleteParameters &p, bool del);

extern const MethodUnit insertDeleteMethod;

} // namespace corvane
