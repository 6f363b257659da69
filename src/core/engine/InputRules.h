#pragma once

#include <QChar>
#include <QString>

namespace corvane {

// The nine characters no file name may hold: | \ ? > < : / * and the double quote.
bool IsInvalidFileNameChar(QChar key);
// Digits, Backspace and Enter: the keys a count or position field accepts.
bool IsNumericKey(QChar key);

// What a parameter field lets the user type. Every rule applies to pasted text as well as to
// single keys: a rejected character is discarded, the rest of the text stays.
enum class InputRule {
    FreeText,        // no restriction
    FileNameText,    // the invalid file-name characters are discarded
    Digits,          // digits only
    CharPosition,    // digits only, and the value stays below kCharPositionLimit
    AlphabeticStart, // "A" to "Z" become lower case; only "a" to "z" are kept
    AlphabeticStep,  // digits only, and the value stays below kAlphabeticStepLimit
    SingleDigit,     // one digit; the field cannot be emptied
    SingleLetter,    // one lower-case letter (upper case is lowered); cannot be emptied
    SingleLetterOrEmpty,
};

inline constexpr int kCharPositionLimit = 257;
inline constexpr int kAlphabeticStepLimit = 27;

// The text with the characters the rule refuses discarded (and letters lowered where the rule
// lowers them). cursor, when given, is moved left by the characters removed before it.
QString applyInputRule(InputRule rule, const QString &text, int *cursor = nullptr);
// What a field of the rule takes, for a refusal of typed text that does not fit it (the command
// line refuses what the window's field would silently drop): "a text without | \ ? > < : / * or
// \"" for file-name text, "letters from a to z" for an alphabetic start.
QString inputRuleExpectation(InputRule rule);

// Whether a text that already passed applyInputRule may stand in the field: the value limits
// of the position and step fields, and the single-character fields that cannot be emptied.
bool isAcceptableInput(InputRule rule, const QString &text);

} // namespace corvane
