#include "discovery/FoundExtensions.h"

namespace corvane {

namespace {

bool isBlank(const QString &text)
{
    for (const QChar c : text) {
        if (c != QLatin1Char(' '))
            return false;
    }
    return true;
}

} // namespace

void FoundExtensions::AddFoundExtension(const QString &extension)
{
    // Most rows repeat a spelling already seen: answer those without folding.
    if (m_seen.contains(extension) || isBlank(extension))
        return;
    m_seen.insert(extension);
    const QString folded = extension.toCaseFolded();
    if (m_folded.contains(folded))
        return;
    m_folded.insert(folded);
    m_extensions.append(extension);
}

QStringList FoundExtensions::filterList() const
{
    QStringList entries;
    entries.reserve(m_extensions.size() + 1);
    entries.append(QStringLiteral("*.*"));
    for (const QString &extension : m_extensions)
        entries.append(QStringLiteral("*.") + extension);
    return entries;
}

} // namespace corvane
