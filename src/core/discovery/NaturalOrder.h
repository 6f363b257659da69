#pragma once

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

namespace corvane {

// A text cut into runs of digits and runs of everything else, ready to be compared in natural
// order: "Track2" before "Track10", "a.txt" before "Zed.TXT".
class NaturalKey
{
public:
    // Negative, zero or positive as this key sorts before, with or after the other.
    int compare(const NaturalKey &other) const;
    bool operator<(const NaturalKey &other) const { return compare(other) < 0; }

private:
    friend class NaturalOrder;
    struct Part
    {
        QString digits;                       // a digit run without its leading zeros
        std::optional<QCollatorSortKey> text; // any other run
    };
    std::vector<Part> m_parts;
};

// The order of the text columns: digit runs by their value, everything else by the user's
// collation without regard to letter case (also where the locale is plain "C", whose collation
// would otherwise put every capital before every small letter). Equal keys keep their rows'
// order when the caller sorts stably.
class NaturalOrder
{
public:
    explicit NaturalOrder(const QLocale &locale = QLocale::system());

    NaturalKey key(const QString &text) const;
    bool lessThan(const QString &a, const QString &b) const { return key(a) < key(b); }

private:
    QCollator m_collator;
};

} // namespace corvane
