#include "engine/methods/DateMethod.h"

#include "discovery/FileGrid.h"
#include "engine/MethodParameters.h"
#include "engine/methods/DatePattern.h"

#include <QLocale>

namespace corvane {

namespace {

constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;

bool inRange(const QDate &date)
{
    return date.isValid() && date.year() >= kFirstYear && date.year() <= kLastYear;
}

bool isPeriod(QChar period)
{
    const QChar p = period.toUpper();
    return p == QLatin1Char('D') || p == QLatin1Char('M') || p == QLatin1Char('Y');
}

// Separators are kept even beside a part of "None", so "None", "-", "MMM" gives "-MMM".
QString buildPattern(const QString &part1, const QString &part2, const QString &part3,
                     const QString &separator1, const QString &separator2)
{
    const auto part = [](const QString &text) {
        return text == QLatin1String("None") ? QString() : text;
    };
    return part(part1) + separator1 + part(part2) + separator2 + part(part3);
}

QString outOfRange()
{
    return QStringLiteral("The date is out of range: dates must lie within the years 100 to "
                          "9999.");
}

} // namespace

bool GenerateDateNames(MethodContext &context, const QDate &startDate, qint16 step, QChar period,
                       const QString &datePart1, const QString &datePart2, const QString &datePart3,
                       const QString &separator1, const QString &separator2, const QString &prefix,
                       const QString &suffix, bool decrement)
{
    context.beginRun();
    const DatePattern pattern(buildPattern(datePart1, datePart2, datePart3, separator1, separator2),
                              QLocale::system());
    const int n = decrement ? -int(step) : int(step);
    const bool resetOnEachFolder = context.parameters.chkResetOnEachFolder;
    const FileGrid &grid = context.grid;

    QDate current = startDate;
    QString previousLocation;
    // The date moves on only when a further checked row needs it, so a last row at the end of
    // the calendar still gets its name.
    bool stepPending = false;
    for (int r = 1; r <= grid.rows(); ++r) {
        const GridRow &row = grid.row(r);
        if (grid.isChecked(r)) {
            if (resetOnEachFolder && row.location != previousLocation) {
                current = startDate;
                stepPending = false;
            }
            if (stepPending) {
                if (!isPeriod(period))
                    return context.fail(QStringLiteral(
                        "Invalid argument: the period must be \"D\", \"M\" or \"Y\"."));
                const std::optional<QDate> next = AddPeriod(current, period, n);
                if (!next)
                    return context.fail(outOfRange());
                current = *next;
            }
            if (!inRange(current))
                return context.fail(outOfRange());
            context.addRecord(
                r, withExtension(prefix + pattern.render(current) + suffix, row.extension));
            stepPending = true;
        }
        previousLocation = row.location;
    }
    return true;
}

std::optional<QDate> AddPeriod(const QDate &date, QChar period, int n)
{
    if (!inRange(date))
        return std::nullopt;
    QDate result;
    // Qt keeps the day of the month and falls back to the month's last day where it is missing.
    switch (period.toUpper().unicode()) {
    case u'D':
        result = date.addDays(n);
        break;
    case u'M':
        result = date.addMonths(n);
        break;
    case u'Y':
        result = date.addYears(n);
        break;
    default:
        return std::nullopt;
    }
    if (!inRange(result))
        return std::nullopt;
    return result;
}

} // namespace corvane
