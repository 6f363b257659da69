#include "discovery/NaturalOrder.h"

namespace corvane {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Runs longer than this keep their order among themselves only by their digits; no name
// holds a number of a thousand digits.
constexpr qsizetype kLongestCountedRun = 999;

} // namespace

NaturalOrder::NaturalOrder(const QLocale &locale) : m_collator(locale)
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Digit runs are rewritten here, the same way whatever the collation library offers.
    m_collator.setNumericMode(false);
}

QString NaturalOrder::comparableText(const QString &text)
{
    // One sort key per text, not one per run: the collation's key is the expensive part.
    const QString folded = text.toCaseFolded();
    QString out;
    out.reserve(folded.size() + 8);
    qsizetype i = 0;
    while (i < folded.size()) {
        if (!isAsciiDigit(folded.at(i))) {
            out.append(folded.at(i++));
            continue;
        }
        qsizetype end = i;
        while (end < folded.size() && isAsciiDigit(folded.at(end)))
            ++end;
        qsizetype start = i;
        while (start < end - 1 && folded.at(start) == QLatin1Char('0'))
            ++start;
        const qsizetype digits = std::min(end - start, kLongestCountedRun);
        out.append(QStringLiteral("%1").arg(digits, 3, 10, QLatin1Char('0')));
        out.append(QStringView(folded).mid(start, end - start));
        i = end;
    }
    return out;
}

NaturalKey NaturalOrder::key(const QString &text) const
{
    return NaturalKey(m_collator.sortKey(comparableText(text)));
}

} // namespace corvane
