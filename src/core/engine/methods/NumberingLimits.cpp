#include "engine/methods/NumberingLimits.h"

#include "settings/ProgramSettings.h"

#include <algorithm>

namespace corvane {

namespace {

char16_t letterLimit(const QString &text, char16_t fallback)
{
    if (text.isEmpty())
        return fallback;
    const char16_t c = text.front().toLower().unicode();
    return std::clamp(c, u'a', u'z');
}

} // namespace

NumberingLimits NumberingLimits::fromSettings(const ProgramSettings &settings)
{
    NumberingLimits limits;
    limits.minDigit = std::clamp<int>(settings.MinNumVal, 0, 9);
    limits.maxDigit = std::clamp<int>(settings.MaxNumVal, 0, 9);
    limits.minLetter = letterLimit(settings.MinAlphVal, u'a');
    limits.maxLetter = letterLimit(settings.MaxAlphVal, u'z');
    return limits;
}

bool NumberingLimits::digitsWithin(QStringView text) const
{
    if (allDigits())
        return true;
    return std::all_of(text.begin(), text.end(), [this](QChar c) {
        const int digit = c.unicode() - u'0';
        return digit >= minDigit && digit <= maxDigit;
    });
}

bool NumberingLimits::lettersWithin(QStringView text) const
{
    if (allLetters())
        return true;
    return std::all_of(text.begin(), text.end(), [this](QChar c) {
        return c.unicode() >= minLetter && c.unicode() <= maxLetter;
    });
}

bool DigitsWithinLimits(const QString &text, const ProgramSettings &settings)
{
    return NumberingLimits::fromSettings(settings).digitsWithin(text);
}

bool LettersWithinLimits(const QString &text, const ProgramSettings &settings)
{
    return NumberingLimits::fromSettings(settings).lettersWithin(text);
}

} // namespace corvane
