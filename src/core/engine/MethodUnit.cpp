#include "engine/MethodUnit.h"

namespace corvane {

QString orDefault(const QString &text, const QString &fallback)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? fallback : trimmed;
}

void oneWhenEmpty(QString &field)
{
    if (field.trimmed().isEmpty())
        field = QStringLiteral("1");
}

} // namespace corvane
