#pragma once

#include <QString>

namespace corvane {

// The Prefix/Suffix tab.
struct PrefixSuffixParameters
{
    QString txtPrefix;
    QString txtSuffix;
};

} // namespace corvane
