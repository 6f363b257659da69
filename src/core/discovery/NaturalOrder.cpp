#include "discovery/NaturalOrder.h"

namespace corvane {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

int NaturalKey::compare(const NaturalKey &other) const
{
    const size_t common = std::min(m_parts.size(), other.m_parts.size());
    for (size_t i = 0; i < common; ++i) {
        const Part &a = m_parts[i];
        const Part &b = other.m_parts[i];
        const bool aNumber = !a.text.has_value();
        const bool bNumber = !b.text.has_value();
        if (aNumber != bNumber)
            return aNumber ? -1 : 1; // a number before a word, as digits stand before letters
        int order = 0;
        if (aNumber) {
            // Without leading zeros, the longer run is the larger number.
            order = a.digits.size() < b.digits.size()   ? -1
                    : a.digits.size() > b.digits.size() ? 1
                                                        : a.digits.compare(b.digits);
        } else {
            order = a.text->compare(*b.text);
        }
        if (order != 0)
            return order;
    }
    if (m_parts.size() == other.m_parts.size())
        return 0;
    return m_parts.size() < other.m_parts.size() ? -1 : 1;
}

NaturalOrder::NaturalOrder(const QLocale &locale) : m_collator(locale)
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Digit runs are compared here, the same way whatever the collation library offers.
    m_collator.setNumericMode(false);
}

NaturalKey NaturalOrder::key(const QString &text) const
{
    NaturalKey key;
    qsizetype start = 0;
    while (start < text.size()) {
        const bool digits = isAsciiDigit(text.at(start));
        qsizetype end = start + 1;
        while (end < text.size() && isAsciiDigit(text.at(end)) == digits)
            ++end;
        const QStringView run = QStringView(text).mid(start, end - start);
        NaturalKey::Part part;
        if (digits) {
            qsizetype zeros = 0;
            while (zeros < run.size() - 1 && run.at(zeros) == QLatin1Char('0'))
                ++zeros;
            part.digits = run.mid(zeros).toString();
        } else {
            // Folded first: the plain "C" collation compares code points and ignores the
            // case-insensitive setting.
            part.text = m_collator.sortKey(run.toString().toCaseFolded());
        }
        key.m_parts.push_back(std::move(part));
        start = end;
    }
    return key;
}

} // namespace corvane
