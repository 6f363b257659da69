#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace corvane {

// The extensions a listing met, in order of first appearance, each kept in the spelling it
// was first met in; membership ignores case.
class FoundExtensions
{
public:
    // Ignores an extension that is empty once spaces are removed at both ends, or one that is
    // already held in any spelling.
    void AddFoundExtension(const QString &extension);

    const QStringList &extensions() const { return m_extensions; }
    // The entries of the refilled filter list: "*.*", then "*." and each extension.
    QStringList filterList() const;

private:
    QStringList m_extensions;
    QSet<QString> m_folded;
    QSet<QString> m_seen;
};

} // namespace corvane
