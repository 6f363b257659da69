#include "engine/methods/PrefixSuffixMethod.h"

namespace corvane {

// Placeholder until the method is built: the preview fails with a clear message.
bool GeneratePrefixSuffixNames(MethodContext &context, const QString &prefix, const QString &suffix)
{
    Q_UNUSED(prefix);
    Q_UNUSED(suffix);
    return context.fail(QStringLiteral("The Prefix/Suffix method is not available yet."));
}

} // namespace corvane
