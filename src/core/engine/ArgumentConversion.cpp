#include "engine/ArgumentConversion.h"

#include <optional>

namespace corvane {

namespace {

struct SignedDigits
{
    bool negative = false;
    QStringView digits;
};

std::optional<SignedDigits> splitSign(const QString &text)
{
    QStringView view = QStringView(text).trimmed();
    SignedDigits parts;
    if (!view.isEmpty() && (view.front() == QLatin1Char('-') || view.front() == QLatin1Char('+'))) {
        parts.negative = view.front() == QLatin1Char('-');
        view = view.mid(1);
    }
    if (view.isEmpty())
        return std::nullopt;
    parts.digits = view;
    return parts;
}

} // namespace

Result<Decimal> toDecimalArgument(const QString &text)
{
    const auto parts = splitSign(text);
    if (!parts)
        return Result<Decimal>::failure(typeMismatchText());
    auto magnitude = Decimal::fromDigits(parts->digits);
    if (!magnitude || !parts->negative)
        return magnitude;
    return Result<Decimal>::success(Decimal());
}

Result<qint16> toInteger16Argument(const QString &text)
{
    const auto parts = splitSign(text);
    if (!parts)
        return Result<qint16>::failure(typeMismatchText());
    const auto magnitude = Decimal::fromDigits(parts->digits);
    if (!magnitude)
        return Result<qint16>::failure(magnitude.error());
    const Decimal::Value limit = parts->negative ? Decimal::Value(32768) : Decimal::Value(32767);
    if (magnitude.value().value() > limit)
        return Result<qint16>::failure(overflowText());
    const int value = static_cast<int>(magnitude.value().value());
    return Result<qint16>::success(static_cast<qint16>(parts->negative ? -value : value));
}

} // namespace corvane
