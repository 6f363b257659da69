#include "engine/methods/DeleteMethod.h"

namespace corvane {

// Placeholder until the method is built: the preview fails with a clear message.
bool GenerateDeleteNames(MethodContext &context, qint16 fromPosition, qint16 count)
{
    Q_UNUSED(fromPosition);
    Q_UNUSED(count);
    return context.fail(QStringLiteral("The Delete method is not available yet."));
}

} // namespace corvane
