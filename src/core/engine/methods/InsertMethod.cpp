#include "engine/methods/InsertMethod.h"

namespace corvane {

// Placeholder until the method is built: the preview fails with a clear message.
bool GenerateInsertNames(MethodContext &context, const QString &text, qint16 position)
{
    Q_UNUSED(text);
    Q_UNUSED(position);
    return context.fail(QStringLiteral("The Insert method is not available yet."));
}

} // namespace corvane
