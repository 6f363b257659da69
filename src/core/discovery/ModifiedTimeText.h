#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <vector>

namespace corvane {

// Formats modification times as the grid shows them, "24-Dec-2026 03:10 PM", in the given
// time zone. The zone is resolved once: converting through the C library's local time re-reads
// the zone file on every call, which would double the cost of a listing.
class ModifiedTimeText
{
public:
    ModifiedTimeText(const QLocale &locale, const QTimeZone &zone);
    // The system's locale and time zone.
    ModifiedTimeText();

    static QString format() { return QStringLiteral("dd-MMM-yyyy hh:mm AP"); }
    QString text(qint64 secondsSinceEpoch);
    int offsetFromUtc(qint64 secondsSinceEpoch);

private:
    struct Span
    {
        qint64 from; // first second with this offset
        qint64 to;   // first second after it
        int offset;
    };

    QString slowText(qint64 secondsSinceEpoch) const;

    QLocale m_locale;
    QTimeZone m_zone;
    bool m_asciiDigits = true;
    QStringList m_months;
    QString m_am;
    QString m_pm;
    std::vector<Span> m_spans; // sorted by from, never overlapping
    qint64 m_lastMinute = 0;
    bool m_haveLast = false;
    QString m_lastText;
};

} // namespace corvane
