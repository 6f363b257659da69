#include "engine/methods/Id3MaskMethod.h"

namespace corvane {

// Placeholder until the method is built: the preview fails with a clear message.
bool GenerateId3MaskNames(MethodContext &context, const QString &mask)
{
    Q_UNUSED(mask);
    return context.fail(QStringLiteral("The ID3 Tag method is not available yet."));
}

} // namespace corvane
