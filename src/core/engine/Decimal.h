#pragma once

#include "common/Result.h"

#include <QString>
#include <QStringView>

#include <compare>

namespace corvane {

// The numeric sequence's value: a non-negative whole number of up to 29 digits, bounded like
// the classic 96-bit decimal type, so every value a user can type keeps all its digits.
// Arithmetic that leaves the range is reported, never wrapped.
class Decimal
{
public:
    __extension__ typedef unsigned __int128 Value;

    // 2^96 - 1 = 79228162514264337593543950335
    static constexpr Value kMax = (Value(1) << 96) - 1;

    constexpr Decimal() = default;
    constexpr explicit Decimal(quint64 value) : m_value(value) {}

    // Plain decimal digits only (no sign, blank or separator); more than kMax is "Overflow".
    static Result<Decimal> fromDigits(QStringView text);
    static constexpr Decimal fromValue(Value value) { return Decimal(value, 0); }

    constexpr Value value() const { return m_value; }
    QString toString() const;

    Result<Decimal> plus(Decimal other) const;
    // Empty when the difference would be negative.
    std::optional<Decimal> minus(Decimal other) const;

    friend constexpr bool operator==(Decimal a, Decimal b) { return a.m_value == b.m_value; }
    friend constexpr std::strong_ordering operator<=>(Decimal a, Decimal b)
    {
        return a.m_value <=> b.m_value;
    }

private:
    constexpr Decimal(Value value, int) : m_value(value) {}

    Value m_value = 0;
};

// The failure descriptions of number conversions and arithmetic.
QString typeMismatchText();
QString overflowText();

} // namespace corvane
