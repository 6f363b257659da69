#include "discovery/ModifiedTimeText.h"

#include <QDateTime>

#include <algorithm>
#include <limits>

namespace corvane {

namespace {

// Days since 1970-01-01 to a proleptic Gregorian date (Howard Hinnant's civil_from_days).
void civilFromDays(qint64 days, qint64 &year, int &month, int &day)
{
    days += 719468;
    const qint64 era = (days >= 0 ? days : days - 146096) / 146097;
    const qint64 dayOfEra = days - era * 146097;
    const qint64 yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 mp = (5 * dayOfYear + 2) / 153;
    day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

qint64 floorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

void appendTwoDigits(QString &out, int value)
{
    out.append(QLatin1Char(char('0' + value / 10)));
    out.append(QLatin1Char(char('0' + value % 10)));
}

constexpr qint64 kNoTransition = std::numeric_limits<qint64>::max();

} // namespace

ModifiedTimeText::ModifiedTimeText(const QLocale &locale, const QTimeZone &zone)
    : m_locale(locale), m_zone(zone)
{
    m_asciiDigits = m_locale.zeroDigit() == QLatin1String("0");
    for (int month = 1; month <= 12; ++month)
        m_months.append(m_locale.monthName(month, QLocale::ShortFormat));
    // QLocale writes the "AP" designator in upper case.
    m_am = m_locale.amText().toUpper();
    m_pm = m_locale.pmText().toUpper();
}

ModifiedTimeText::ModifiedTimeText()
    : ModifiedTimeText(QLocale::system(), QTimeZone::systemTimeZone())
{
}

int ModifiedTimeText::offsetFromUtc(qint64 seconds)
{
    auto it = std::upper_bound(m_spans.begin(), m_spans.end(), seconds,
                               [](qint64 value, const Span &span) { return value < span.from; });
    if (it != m_spans.begin() && seconds < std::prev(it)->to)
        return std::prev(it)->offset;

    const QDateTime at = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    const int offset = m_zone.offsetFromUtc(at);
    qint64 from = std::numeric_limits<qint64>::min();
    qint64 to = kNoTransition;
    if (m_zone.hasTransitions()) {
        const QTimeZone::OffsetData before =
            m_zone.previousTransition(QDateTime::fromSecsSinceEpoch(seconds + 1, Qt::UTC));
        const QTimeZone::OffsetData after = m_zone.nextTransition(at);
        if (before.atUtc.isValid())
            from = before.atUtc.toSecsSinceEpoch();
        if (after.atUtc.isValid())
            to = after.atUtc.toSecsSinceEpoch();
    }
    // Only a span that really holds this second and agrees with the zone's answer is kept.
    const bool sane =
        from <= seconds && seconds < to &&
        (from == std::numeric_limits<qint64>::min() ||
         m_zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(from, Qt::UTC)) == offset) &&
        (to == kNoTransition ||
         m_zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(to - 1, Qt::UTC)) == offset);
    if (sane) {
        // Neighbouring spans may overlap a span found earlier only if the zone data is odd;
        // then the new span is clipped to the gap.
        if (it != m_spans.begin())
            from = std::max(from, std::prev(it)->to);
        if (it != m_spans.end())
            to = std::min(to, it->from);
        if (from <= seconds && seconds < to)
            m_spans.insert(it, Span{from, to, offset});
    }
    return offset;
}

QString ModifiedTimeText::text(qint64 seconds)
{
    // Years outside four digits, and locales with their own digits, take Qt's own formatter.
    constexpr qint64 kFirst = -62135596800LL; // 0001-01-01
    constexpr qint64 kLast = 253402300799LL;  // 9999-12-31 23:59:59
    if (!m_asciiDigits || seconds < kFirst + 86400 || seconds > kLast - 86400)
        return slowText(seconds);

    const qint64 local = seconds + offsetFromUtc(seconds);
    const qint64 minute = floorDiv(local, 60);
    if (m_haveLast && minute == m_lastMinute)
        return m_lastText;

    qint64 year = 0;
    int month = 0;
    int day = 0;
    civilFromDays(floorDiv(local, 86400), year, month, day);
    const int minuteOfDay = int(minute - floorDiv(local, 86400) * 1440);
    const int hour24 = minuteOfDay / 60;
    const int hour12 = hour24 % 12 == 0 ? 12 : hour24 % 12;

    QString out;
    out.reserve(24);
    appendTwoDigits(out, day);
    out.append(QLatin1Char('-'));
    out.append(m_months.at(month - 1));
    out.append(QLatin1Char('-'));
    appendTwoDigits(out, int(year / 100));
    appendTwoDigits(out, int(year % 100));
    out.append(QLatin1Char(' '));
    appendTwoDigits(out, hour12);
    out.append(QLatin1Char(':'));
    appendTwoDigits(out, minuteOfDay % 60);
    out.append(QLatin1Char(' '));
    out.append(hour24 < 12 ? m_am : m_pm);

    m_lastMinute = minute;
    m_haveLast = true;
    m_lastText = out;
    return out;
}

QString ModifiedTimeText::slowText(qint64 seconds) const
{
    return m_locale.toString(QDateTime::fromSecsSinceEpoch(seconds, m_zone), format());
}

} // namespace corvane
