#pragma once

#include <QString>

namespace corvane {

// The AlphaNumeric tab: a numeric or alphabetic sequence (NumberingNumeric, NumberingAlphabetic).
// An option pair is one flag: true selects the second option of the pair.
struct AlphaNumericParameters
{
    bool optDecrement = false;  // optIncrement / optDecrement
    bool optAlphabetic = false; // optNumeric / optAlphabetic
    QString txtPadding;
    QString txtStartWith; // MinNumVal as text
    QString txtIncrement;
    bool chkInsertBefore = false;
    bool chkInsertAfter = false;
};

} // namespace corvane
