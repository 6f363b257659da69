#pragma once

#include "engine/MethodUnit.h"

#include <QString>

namespace corvane {

struct ProgramSettings;

// The AlphaNumeric tab: a numeric or alphabetic sequence (NumberingNumeric, NumberingAlphabetic).
// An option pair is one flag: true selects the second option of the pair.
struct AlphaNumericParameters
{
    bool optDecrement = false;  // optIncrement / optDecrement
    bool optAlphabetic = false; // optNumeric / optAlphabetic
    QString txtPadding;
    QString txtStartWith = QStringLiteral("0"); // MinNumVal as text
    QString txtIncrement = QStringLiteral("1");
    bool chkInsertBefore = false;
    bool chkInsertAfter = false;
};

// Choosing numeric or alphabetic, so that the window and the command line start a choice from
// the same values: numeric starts at MinNumVal, alphabetic at MinAlphVal; either keeps a step,
// "1" when empty.
void chooseSequenceKind(AlphaNumericParameters &p, bool alphabetic,
                        const ProgramSettings &settings);

extern const MethodUnit alphaNumericMethod;

} // namespace corvane
