#include "discovery/ListingValues.h"

#include <cmath>

namespace corvane {

QString GetExtension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QString SharedExtensions::of(const QString &name, bool *isNew)
{
    if (isNew)
        *isNew = false;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return QString();
    if (!m_last.isNull() && QStringView(name).sliced(dot + 1) == m_last)
        return m_last;
    const QString extension = GetExtension(name);
    auto found = m_texts.constFind(extension);
    if (found == m_texts.cend()) {
        found = m_texts.insert(extension);
        if (isNew)
            *isNew = true;
    }
    m_last = *found;
    return m_last;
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
