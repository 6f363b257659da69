#pragma once

#include "engine/MethodContext.h"
#include "engine/MethodUnit.h"
#include "engine/methods/PrefixSuffixParameters.h"

#include <QString>

namespace corvane {

extern const MethodUnit prefixSuffixMethod;

bool GeneratePrefixSuffixNames(MethodContext &context, const QString &prefix,
                               const QString &suffix);

} // namespace corvane
