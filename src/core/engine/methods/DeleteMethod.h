#pragma once

#include "engine/MethodContext.h"

#include <QString>

namespace corvane {

Status GenerateDeleteNames(MethodContext &context, qint16 fromPosition, qint16 count);

} // namespace corvane
