#pragma once

#include "engine/MethodContext.h"
#include "engine/MethodUnit.h"

#include <QString>

namespace corvane {

// The Prefix/Suffix tab.
struct PrefixSuffixParameters
{
    QString txtPrefix;
    QString txtSuffix;
};

extern const MethodUnit prefixSuffixMethod;

bool GeneratePrefixSuffixNames(MethodContext &context, const QString &prefix,
                               const QString &suffix);

} // namespace corvane
