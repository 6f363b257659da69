#pragma once

#include "engine/MethodContext.h"

#include <QString>

namespace corvane {

Status GenerateInsertNames(MethodContext &context, const QString &text, qint16 position);

} // namespace corvane
