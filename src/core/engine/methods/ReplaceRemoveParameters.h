#pragma once

#include <QString>

namespace corvane {

// The Replace/Remove tab: ReplaceMethod (RegexReplace when Find is a regular expression), with
// an empty replacement for Remove.
struct ReplaceRemoveParameters
{
    bool optRemove = false; // optReplace / optRemove
    QString txtReplaceThis;
    QString txtReplaceWith;
    bool chkCaseSensitive = false;
    bool chkAllOccurance = false;
    QString txtStartOnOccurance;
    QString txtOccuranceCount;
    // Find is a regular expression, and With may insert its groups.
    bool chkRegularExpression = false;
};

} // namespace corvane
