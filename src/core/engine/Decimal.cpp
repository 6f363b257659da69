#include "engine/Decimal.h"

#include <algorithm>

namespace corvane {

QString typeMismatchText()
{
    return QStringLiteral("Type mismatch");
}

QString overflowText()
{
    return QStringLiteral("Overflow");
}

Result<Decimal> Decimal::fromDigits(QStringView text)
{
    if (text.isEmpty())
        return Result<Decimal>::failure(typeMismatchText());
    Value value = 0;
    bool overflow = false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return Result<Decimal>::failure(typeMismatchText());
        // Keep reading after an overflow: a letter further on is still a type mismatch.
        if (!overflow) {
            value = value * 10 + static_cast<Value>(c.unicode() - u'0');
            overflow = value > kMax;
        }
    }
    if (overflow)
        return Result<Decimal>::failure(overflowText());
    return Result<Decimal>::success(fromValue(value));
}

QString Decimal::toString() const
{
    char digits[40];
    int n = 0;
    Value rest = m_value;
    do {
        digits[n++] = static_cast<char>('0' + static_cast<int>(rest % 10));
        rest /= 10;
    } while (rest != 0);
    std::reverse(digits, digits + n);
    return QString::fromLatin1(digits, n);
}

Result<Decimal> Decimal::plus(Decimal other) const
{
    if (other.m_value > kMax - m_value)
        return Result<Decimal>::failure(overflowText());
    return Result<Decimal>::success(fromValue(m_value + other.m_value));
}

std::optional<Decimal> Decimal::minus(Decimal other) const
{
    if (other.m_value > m_value)
        return std::nullopt;
    return fromValue(m_value - other.m_value);
}

} // namespace corvane
