#include "engine/methods/DatePattern.h"

#include <algorithm>

namespace corvane {

namespace {

qsizetype runLength(const QString &pattern, qsizetype at)
{
    qsizetype end = at;
    while (end < pattern.size() && pattern[end] == pattern[at])
        ++end;
    return end - at;
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

DatePattern::DatePattern(const QString &pattern, const QLocale &locale)
    : m_locale(locale), m_empty(pattern.isEmpty())
{
    qsizetype at = 0;
    while (at < pattern.size()) {
        const QChar letter = pattern[at];
        if (letter != QLatin1Char('D') && letter != QLatin1Char('M') &&
            letter != QLatin1Char('Y')) {
            if (m_tokens.empty() || m_tokens.back().part != Part::Literal)
                m_tokens.push_back({Part::Literal, {}});
            m_tokens.back().literal += letter;
            ++at;
            continue;
        }
        const qsizetype run = runLength(pattern, at);
        qsizetype width = 0;
        Part part = Part::Literal;
        if (letter == QLatin1Char('D')) {
            static constexpr Part days[] = {Part::Day, Part::Day2, Part::WeekdayShort,
                                            Part::WeekdayLong};
            width = std::min<qsizetype>(run, 4);
            part = days[width - 1];
            m_hasDayNumber = m_hasDayNumber || width <= 2;
        } else if (letter == QLatin1Char('M')) {
            static constexpr Part months[] = {Part::Month, Part::Month2, Part::MonthShort,
                                              Part::MonthLong};
            width = std::min<qsizetype>(run, 4);
            part = months[width - 1];
        } else if (run >= 4) {
            width = 4;
            part = Part::Year4;
        } else if (run >= 2) {
            width = 2;
            part = Part::Year2;
        } else {
            width = 1;
            part = Part::DayOfYear;
        }
        m_tokens.push_back({part, {}});
        at += width;
    }
}

QString DatePattern::render(const QDate &date) const
{
    if (m_empty)
        return m_locale.toString(date, QLocale::ShortFormat);
    QString result;
    for (const Token &token : m_tokens)
        result += token.part == Part::Literal ? token.literal : renderPart(token.part, date);
    return result;
}

QString DatePattern::renderPart(Part part, const QDate &date) const
{
    switch (part) {
    case Part::Literal:
        return {};
    case Part::Day:
        return QString::number(date.day());
    case Part::Day2:
        return twoDigits(date.day());
    case Part::WeekdayShort:
        return m_locale.dayName(date.dayOfWeek(), QLocale::ShortFormat);
    case Part::WeekdayLong:
        return m_locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
    case Part::Month:
        return QString::number(date.month());
    case Part::Month2:
        return twoDigits(date.month());
    case Part::MonthShort:
        return m_hasDayNumber ? m_locale.monthName(date.month(), QLocale::ShortFormat)
                              : m_locale.standaloneMonthName(date.month(), QLocale::ShortFormat);
    case Part::MonthLong:
        return m_hasDayNumber ? m_locale.monthName(date.month(), QLocale::LongFormat)
                              : m_locale.standaloneMonthName(date.month(), QLocale::LongFormat);
    case Part::DayOfYear:
        return QString::number(date.dayOfYear());
    case Part::Year2:
        return twoDigits(date.year() % 100);
    case Part::Year4:
        return QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
    }
    return {};
}

} // namespace corvane
