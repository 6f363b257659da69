#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include <vector>

namespace corvane {

// A date pattern of the Date tab, read once and then rendered for many dates. "D", "M" and
// "Y" runs are date parts, each taken as the longest part that starts at its place ("YYY"
// is "YY" then "Y"); every other character is copied as it stands. An empty pattern renders
// the locale's short date form.
class DatePattern
{
public:
    DatePattern(const QString &pattern, const QLocale &locale);

    QString render(const QDate &date) const;

private:
    enum class Part {
        Literal,
        Day,
        Day2,
        WeekdayShort,
        WeekdayLong,
        Month,
        Month2,
        MonthShort,
        MonthLong,
        DayOfYear,
        Year2,
        Year4
    };
    struct Token
    {
        Part part;
        QString literal;
    };

    QString renderPart(Part part, const QDate &date) const;

    std::vector<Token> m_tokens;
    QLocale m_locale;
    // Month names inside a date with its day number take the locale's format form (a genitive
    // in several languages); on their own, the standalone form.
    bool m_hasDayNumber = false;
    bool m_empty = true;
};

} // namespace corvane
