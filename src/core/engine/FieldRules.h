#pragma once

#include "engine/InputRules.h"

// The input rule of each text a rename method takes, so that the window's fields and the
// command line's options take the same texts.
namespace corvane::fieldRule {

// Texts that become part of a new name: the padding mask, the inserted text, prefix and suffix,
// the date's separators, prefix and suffix, and the replacement.
inline constexpr InputRule nameText = InputRule::FileNameText;
// The position an insertion or a deletion starts at.
inline constexpr InputRule charPosition = InputRule::CharPosition;
// How many characters are deleted; how many periods a date moves by.
inline constexpr InputRule count = InputRule::Digits;

// A clock shift ("+1:00", "-1d 3:00"): checked as a whole before a preview.
inline constexpr InputRule clockShift = InputRule::FreeText;

// The first value and the step of a sequence: a number, or letters for an alphabetic one.
constexpr InputRule startWith(bool alphabetic)
{
    return alphabetic ? InputRule::AlphabeticStart : InputRule::Digits;
}
constexpr InputRule increment(bool alphabetic)
{
    return alphabetic ? InputRule::AlphabeticStep : InputRule::Digits;
}

// What is replaced or removed. A pattern needs the characters a file name cannot hold
// (\ | ? * ...); the new name is still checked when it is made.
constexpr InputRule replaceThis(bool regularExpression)
{
    return regularExpression ? InputRule::FreeText : InputRule::FileNameText;
}

} // namespace corvane::fieldRule
