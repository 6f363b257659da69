#include "discovery/ListingValues.h"

#include <cmath>

namespace corvane {

QString GetExtension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

qint64 RoundUpKB(double x)
{
    return qint64(std::ceil(x));
}

SizeText::SizeText(const QLocale &locale) : m_locale(locale)
{
    // The C locale omits group separators by default; sizes always show them.
    m_locale.setNumberOptions(m_locale.numberOptions() & ~QLocale::OmitGroupSeparator);
}

QString SizeText::display(qint64 kilobytes) const
{
    return m_locale.toString(kilobytes) + QStringLiteral(" KB");
}

} // namespace corvane
