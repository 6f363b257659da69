#pragma once

#include "engine/MethodContext.h"

#include <QString>

namespace corvane {

bool GenerateId3MaskNames(MethodContext &context, const QString &mask);

} // namespace corvane
