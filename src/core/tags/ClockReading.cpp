#include "tags/ClockReading.h"

namespace corvane {

namespace {

// The number written by the digits at text[at, at + count), or -1.
int digitsAt(QStringView text, qsizetype at, qsizetype count)
{
    if (at + count > text.size())
        return -1;
    int value = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

bool charAt(QStringView text, qsizetype at, QLatin1StringView choices)
{
    return at < text.size() && choices.contains(text.at(at));
}

} // namespace

bool clockYearInRange(const QDate &date)
{
    return date.isValid() && date.year() >= kFirstClockYear && date.year() <= kLastClockYear;
}

std::optional<ClockReading> clockReading(const QDate &date, const QTime &time)
{
    if (!clockYearInRange(date) || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}

ClockReading localClockReading(const QDateTime &instant)
{
    const QDateTime local = instant.toLocalTime();
    return QDateTime(local.date(), local.time(), Qt::UTC);
}

std::optional<ClockReading> exifClockReading(QStringView text)
{
    text = text.trimmed();
    const QLatin1StringView dateSeparators(":-");
    if (!charAt(text, 4, dateSeparators) || !charAt(text, 7, dateSeparators) ||
        !charAt(text, 10, QLatin1StringView(" T")) || !charAt(text, 13, QLatin1StringView(":")) ||
        !charAt(text, 16, QLatin1StringView(":")))
        return std::nullopt;
    const int year = digitsAt(text, 0, 4);
    const int month = digitsAt(text, 5, 2);
    const int day = digitsAt(text, 8, 2);
    const int hour = digitsAt(text, 11, 2);
    const int minute = digitsAt(text, 14, 2);
    const int second = digitsAt(text, 17, 2);
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    return clockReading(QDate(year, month, day), QTime(hour, minute, second));
}

std::optional<ClockReading> xmpClockReading(QStringView text)
{
    text = text.trimmed();
    if (!charAt(text, 4, QLatin1StringView("-")) || !charAt(text, 7, QLatin1StringView("-")))
        return std::nullopt;
    const int year = digitsAt(text, 0, 4);
    const int month = digitsAt(text, 5, 2);
    const int day = digitsAt(text, 8, 2);
    if (year < 0 || month < 0 || day < 0)
        return std::nullopt;
    const QDate date(year, month, day);
    if (text.size() == 10)
        return clockReading(date, QTime(0, 0));
    // "Thh:mm", then ":ss" and a fraction; a zone ("Z", "+01:00") may follow either.
    if (!charAt(text, 10, QLatin1StringView("T")) || !charAt(text, 13, QLatin1StringView(":")))
        return std::nullopt;
    const int hour = digitsAt(text, 11, 2);
    const int minute = digitsAt(text, 14, 2);
    int second = 0;
    if (charAt(text, 16, QLatin1StringView(":"))) {
        second = digitsAt(text, 17, 2);
    } else if (text.size() > 16 && !charAt(text, 16, QLatin1StringView("Z+-"))) {
        return std::nullopt;
    }
    if (hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    return clockReading(date, QTime(hour, minute, second));
}

} // namespace corvane
