#include "engine/InputRules.h"

namespace corvane {

namespace {

constexpr char16_t kBackspace = 8;
constexpr char16_t kEnter = 13;

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
bool isLowerAscii(QChar c)
{
    return c >= QLatin1Char('a') && c <= QLatin1Char('z');
}
bool isUpperAscii(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

bool lowersLetters(InputRule rule)
{
    return rule == InputRule::AlphabeticStart || rule == InputRule::SingleLetter ||
           rule == InputRule::SingleLetterOrEmpty;
}

bool keeps(InputRule rule, QChar c)
{
    switch (rule) {
    case InputRule::FreeText:
        return true;
    case InputRule::FileNameText:
        return !IsInvalidFileNameChar(c);
    case InputRule::Digits:
    case InputRule::CharPosition:
    case InputRule::AlphabeticStep:
    case InputRule::SingleDigit:
        return isAsciiDigit(c);
    case InputRule::AlphabeticStart:
    case InputRule::SingleLetter:
    case InputRule::SingleLetterOrEmpty:
        return isLowerAscii(c);
    }
    return false;
}

bool belowLimit(const QString &text, int limit)
{
    if (text.isEmpty())
        return true;
    // Any run of digits longer than the limit's own is over it; this also avoids overflow.
    if (text.size() > QString::number(limit).size())
        return false;
    return text.toInt() < limit;
}

} // namespace

bool IsInvalidFileNameChar(QChar key)
{
    switch (key.unicode()) {
    case u'|':
    case u'\\':
    case u'?':
    case u'>':
    case u'<':
    case u':':
    case u'/':
    case u'*':
    case u'"':
        return true;
    default:
        return false;
    }
}

bool IsNumericKey(QChar key)
{
    return isAsciiDigit(key) || key.unicode() == kBackspace || key.unicode() == kEnter;
}

QString applyInputRule(InputRule rule, const QString &text, int *cursor)
{
    QString result;
    result.reserve(text.size());
    int newCursor = cursor ? *cursor : 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text.at(i);
        if (lowersLetters(rule) && isUpperAscii(c))
            c = c.toLower();
        if (keeps(rule, c))
            result.append(c);
        else if (cursor && i < *cursor)
            --newCursor;
    }
    if (cursor)
        *cursor = newCursor;
    return result;
}

bool isAcceptableInput(InputRule rule, const QString &text)
{
    switch (rule) {
    case InputRule::CharPosition:
        return belowLimit(text, kCharPositionLimit);
    case InputRule::AlphabeticStep:
        return belowLimit(text, kAlphabeticStepLimit);
    case InputRule::SingleDigit:
    case InputRule::SingleLetter:
        return text.size() == 1;
    case InputRule::SingleLetterOrEmpty:
        return text.size() <= 1;
    default:
        return true;
    }
}

QString inputRuleExpectation(InputRule rule)
{
    switch (rule) {
    case InputRule::FileNameText:
        return QStringLiteral("a text without | \\ ? > < : / * or \"");
    case InputRule::AlphabeticStart:
        return QStringLiteral("letters from a to z");
    case InputRule::CharPosition:
        return QStringLiteral("a number from 0 to %1").arg(kCharPositionLimit - 1);
    case InputRule::AlphabeticStep:
        return QStringLiteral("a number from 0 to %1").arg(kAlphabeticStepLimit - 1);
    default:
        return QStringLiteral("digits");
    }
}

} // namespace corvane
