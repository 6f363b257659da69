#pragma once

#include <QLocale>
#include <QSet>
#include <QString>

namespace corvane {

// The text after the name's last "."; "" when the name has none.
QString GetExtension(const QString &name);

// The extensions of listed names (GetExtension), one shared text per spelling: a listing of a
// million photos then keeps "JPG" once rather than a million times.
class SharedExtensions
{
public:
    // isNew, when given, tells whether the spelling was not met before.
    QString of(const QString &name, bool *isNew = nullptr);

private:
    QString m_last; // most names repeat the extension of the name before them
    QSet<QString> m_texts;
};

// x rounded up to a whole number (0 stays 0, 0.001 gives 1, 2.5 gives 3). Sizes of several
// terabytes do not fit 32 bits, so the result is 64-bit.
qint64 RoundUpKB(double x);

// The size cells of a file row: "1,024 KB" with the locale's thousands separator, and the
// plain number "1024" that the grid sorts by.
class SizeText
{
public:
    explicit SizeText(const QLocale &locale);

    static qint64 kilobytes(qint64 bytes) { return RoundUpKB(double(bytes) / 1024.0); }
    QString display(qint64 kilobytes) const;
    static QString key(qint64 kilobytes) { return QString::number(kilobytes); }

private:
    QLocale m_locale;
};

} // namespace corvane
