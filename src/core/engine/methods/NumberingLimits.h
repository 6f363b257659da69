#pragma once

#include <QString>

namespace corvane {

struct ProgramSettings;

// The smallest and largest digit and letter a sequence value may contain. The settings hold
// one character each; a value that is not a digit (or letter) is brought to the nearest one,
// so a hand-edited settings file cannot produce values outside 0-9 or a-z.
struct NumberingLimits
{
    int minDigit = 0;
    int maxDigit = 9;
    char16_t minLetter = u'a';
    char16_t maxLetter = u'z';

    static NumberingLimits fromSettings(const ProgramSettings &settings);

    bool allDigits() const { return minDigit == 0 && maxDigit == 9; }
    bool allLetters() const { return minLetter == u'a' && maxLetter == u'z'; }
    // The value an empty alphabetic start, or a count down that runs out, continues with.
    QString lowestLetterValue() const { return QString(QChar(minLetter)); }

    bool digitsWithin(QStringView text) const;
    bool lettersWithin(QStringView text) const;
};

// True when every character of the numeric value is a digit within the limits.
bool DigitsWithinLimits(const QString &text, const ProgramSettings &settings);
// True when every character of the alphabetic value lies within the letter limits.
bool LettersWithinLimits(const QString &text, const ProgramSettings &settings);

} // namespace corvane
