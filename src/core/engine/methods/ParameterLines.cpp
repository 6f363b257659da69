#include "engine/methods/ParameterLines.h"

namespace corvane {

void appendTabLine(QString &lines, QLatin1String label, const QString &value)
{
    lines += QLatin1Char('\t') + label + value + kLogLineEnd;
}

void appendSequenceLine(QString &lines, QLatin1String label, const QString &value)
{
    lines += QLatin1String("  >> ") + label + value + kLogLineEnd;
}

QString yesNo(bool checked)
{
    return checked ? QStringLiteral("Yes") : QStringLiteral("No");
}

QString incrementOrDecrement(bool decrement)
{
    return decrement ? QStringLiteral("Decrement") : QStringLiteral("Increment");
}

QLatin1String stepLabel(bool decrement)
{
    return decrement ? QLatin1String("Decrement By : ") : QLatin1String("Increment By : ");
}

QString quotedText(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace corvane
