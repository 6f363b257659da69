#include "engine/methods/NumberingNumeric.h"

namespace corvane {

bool GenerateNumericNames(MethodContext &context, Decimal start, Decimal step, const QString &mask,
                          bool decrement)
{
    Q_UNUSED(start);
    Q_UNUSED(step);
    Q_UNUSED(mask);
    Q_UNUSED(decrement);
    return context.fail(QStringLiteral("The numeric sequence is not available yet."));
}

} // namespace corvane
