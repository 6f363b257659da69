#pragma once

#include "engine/MethodContext.h"

#include <QString>

namespace corvane {

bool GeneratePrefixSuffixNames(MethodContext &context, const QString &prefix,
                               const QString &suffix);

} // namespace corvane
