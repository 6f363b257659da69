#include "engine/methods/ClockShift.h"

#include <QRegularExpression>

namespace corvane {

std::optional<qint64> parseClockShift(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return 0;
    // Days, then hours:minutes with seconds if wanted; at least one of the two.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^([+-])?\s*(?:(\d{1,7})\s*[dD])?\s*(?:(\d{1,9}):([0-5]\d)(?::([0-5]\d))?)?$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch() || (!match.hasCaptured(2) && !match.hasCaptured(3)))
        return std::nullopt;
    const auto number = [&](int group) {
        return match.hasCaptured(group) ? match.capturedView(group).toLongLong() : 0;
    };
    const qint64 seconds = ((number(2) * 24 + number(3)) * 60 + number(4)) * 60 + number(5);
    return match.capturedView(1) == u"-" ? -seconds : seconds;
}

QString clockShiftRefusal()
{
    return QStringLiteral("The shift must be a signed time such as +1:00, -0:30:15, +2d or "
                          "-1d 3:00.");
}

} // namespace corvane
