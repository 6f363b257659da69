#include "engine/methods/GeneralMethod.h"

namespace corvane {

// Placeholder until the method is built: the preview fails with a clear message.
bool GenerateGeneralNames(MethodContext &context)
{
    return context.fail(QStringLiteral("The General method is not available yet."));
}

QString ConvertCase(const QString &text, const QString &mode)
{
    Q_UNUSED(text);
    Q_UNUSED(mode);
    return {};
}

} // namespace corvane
