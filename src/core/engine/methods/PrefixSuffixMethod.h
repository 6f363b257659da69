#pragma once

#include "engine/MethodContext.h"
#include "engine/MethodUnit.h"
#include "engine/methods/PrefixSuffixParameters.h"

#include <QString>

namespace corvane {

extern const MethodUnit prefixSuffixMethod;

Status GeneratePrefixSuffixNames(MethodContext &context, const QString &prefix,
                                 const QString &suffix);

} // namespace corvane
