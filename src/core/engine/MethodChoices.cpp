#include "engine/MethodChoices.h"

namespace corvane {

QStringList caseFormatChoices()
{
    return {QStringLiteral("None"), QStringLiteral("Upper Case"), QStringLiteral("Lower Case"),
            QStringLiteral("Proper Case")};
}

QStringList datePartChoices()
{
    QStringList parts{QStringLiteral("None")};
    for (const char *part :
         {"D", "DD", "DDD", "DDDD", "M", "MM", "MMM", "MMMM", "Y", "YY", "YYY", "YYYY"})
        parts << QLatin1String(part);
    return parts;
}

QStringList periodChoices()
{
    return {QStringLiteral("Day"), QStringLiteral("Month"), QStringLiteral("Year")};
}

} // namespace corvane
