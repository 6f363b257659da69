#pragma once

#include "engine/MethodUnit.h"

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

// Every occurrence leaves nothing for the occurrence fields to say: they are emptied.
void setAllOccurance(ReplaceRemoveParameters &p, bool all);

extern const MethodUnit replaceRemoveMethod;

} // namespace corvane
