#pragma once

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>
#include <QString>

namespace corvane {

// A text's place in natural order: "Track2" before "Track10", "a.txt" before "Zed.TXT".
class NaturalKey
{
public:
    // Negative, zero or positive as this key sorts before, with or after the other.
    int compare(const NaturalKey &other) const { return m_key.compare(other.m_key); }
    bool operator<(const NaturalKey &other) const { return compare(other) < 0; }

private:
    friend class NaturalOrder;
    explicit NaturalKey(QCollatorSortKey key) : m_key(std::move(key)) {}
    QCollatorSortKey m_key;
};

// The order of the text columns: digit runs by their value, everything else by the user's
// collation without regard to letter case (also where the locale is plain "C", whose collation
// would otherwise put every capital before every small letter). Texts that differ only in case
// or in leading zeros are equal; a stable sort keeps their rows' order.
class NaturalOrder
{
public:
    explicit NaturalOrder(const QLocale &locale = QLocale::system());

    NaturalKey key(const QString &text) const;
    bool lessThan(const QString &a, const QString &b) const { return key(a) < key(b); }

    // The text the collation compares: folded to one case, each digit run written as its
    // digit count (three digits) followed by its digits without leading zeros, so that a
    // plain comparison of digits orders the runs by value. "Track2" gives "track0012".
    static QString comparableText(const QString &text);

private:
    QCollator m_collator;
};

} // namespace corvane
