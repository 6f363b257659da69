#include "engine/methods/DateMethod.h"

namespace corvane {

// Placeholder until the method is built: the preview fails with a clear message.
bool GenerateDateNames(MethodContext &context, const QDate &startDate, qint16 step, QChar period,
                       const QString &datePart1, const QString &datePart2, const QString &datePart3,
                       const QString &separator1, const QString &separator2, const QString &prefix,
                       const QString &suffix, bool decrement)
{
    Q_UNUSED(startDate);
    Q_UNUSED(step);
    Q_UNUSED(period);
    Q_UNUSED(datePart1);
    Q_UNUSED(datePart2);
    Q_UNUSED(datePart3);
    Q_UNUSED(separator1);
    Q_UNUSED(separator2);
    Q_UNUSED(prefix);
    Q_UNUSED(suffix);
    Q_UNUSED(decrement);
    return context.fail(QStringLiteral("The Date method is not available yet."));
}

std::optional<QDate> AddPeriod(const QDate &date, QChar period, int n)
{
    Q_UNUSED(date);
    Q_UNUSED(period);
    Q_UNUSED(n);
    return std::nullopt;
}

} // namespace corvane
