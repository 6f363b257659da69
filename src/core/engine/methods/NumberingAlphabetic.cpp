#include "engine/methods/NumberingAlphabetic.h"

namespace corvane {

bool GenerateAlphabeticNames(MethodContext &context, const QString &start, qint16 step,
                             const QString &mask, bool decrement)
{
    Q_UNUSED(start);
    Q_UNUSED(step);
    Q_UNUSED(mask);
    Q_UNUSED(decrement);
    return context.fail(QStringLiteral("The alphabetic sequence is not available yet."));
}

} // namespace corvane
