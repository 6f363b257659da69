#pragma once

#include "engine/MethodUnit.h"

#include <QString>

namespace corvane {

// The Replace/Remove tab: ReplaceMethod, with an empty replacement for Remove.
struct ReplaceRemoveParameters
{
    bool optRemove = false; // optReplace / optRemove
    QString txtReplaceThis;
    QString txtReplaceWith;
    bool chkCaseSensitive = false;
    bool chkAllOccurance = false;
    QString txtStartOnOccurance;
    QString txtOccuranceCount;
};

// Every occurrence leaves nothing for the occurrence fields to say: they are emptied.
void setAllOccurance(ReplaceRemoveParameters &p, bool all);

extern const MethodUnit replaceRemoveMethod;

} // namespace corvane
