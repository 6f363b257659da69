#pragma once

#include "engine/MethodContext.h"

#include <QString>

namespace corvane {

bool GenerateGeneralNames(MethodContext &context);
// mode is one of "None", "Upper Case", "Lower Case", "Proper Case"; any other text leaves text
// unchanged.
QString ConvertCase(const QString &text, const QString &mode);

} // namespace corvane
