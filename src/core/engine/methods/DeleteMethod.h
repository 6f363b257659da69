#pragma once

#include "engine/MethodContext.h"

#include <QString>

namespace corvane {

bool GenerateDeleteNames(MethodContext &context, qint16 fromPosition, qint16 count);

} // namespace corvane
