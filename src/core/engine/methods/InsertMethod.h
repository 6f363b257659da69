#pragma once

#include "engine/MethodContext.h"

#include <QString>

namespace corvane {

bool GenerateInsertNames(MethodContext &context, const QString &text, qint16 position);

} // namespace corvane
