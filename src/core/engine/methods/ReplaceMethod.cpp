#include "engine/methods/ReplaceMethod.h"

namespace corvane {

// Placeholder until the method is built: the preview fails with a clear message.
bool GenerateReplaceNames(MethodContext &context, const QString &findText, const QString &replacement,
                          qint16 firstOccurrence, qint16 occurrenceCount, bool caseSensitive)
{
    Q_UNUSED(findText);
    Q_UNUSED(replacement);
    Q_UNUSED(firstOccurrence);
    Q_UNUSED(occurrenceCount);
    Q_UNUSED(caseSensitive);
    return context.fail(QStringLiteral("The Replace/Remove method is not available yet."));
}

qint16 FindOccurrence(const QString &text, const QString &findText, qint16 n, bool caseSensitive)
{
    Q_UNUSED(text);
    Q_UNUSED(findText);
    Q_UNUSED(n);
    Q_UNUSED(caseSensitive);
    return 0;
}

} // namespace corvane
