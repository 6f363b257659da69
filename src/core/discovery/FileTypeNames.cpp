#include "discovery/FileTypeNames.h"

#include <QMimeType>

namespace corvane {

namespace {

bool isWildcard(QChar c)
{
    return c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('[');
}

// "*.ext" with a literal, dot-free extension: it matches exactly the names whose text from the
// last "." on is ".ext".
bool isPlainExtensionGlob(const QString &pattern)
{
    if (pattern.size() < 3 || !pattern.startsWith(QLatin1String("*.")))
        return false;
    for (qsizetype i = 2; i < pattern.size(); ++i) {
        if (isWildcard(pattern[i]) || pattern[i] == QLatin1Char('.') ||
            pattern[i] == QLatin1Char(']'))
            return false;
    }
    return true;
}

// The name from its last "." on. A name that is nothing but its extension (".atom") is kept
// apart: the database does not answer it as it answers "x.atom". "/" never occurs in a name.
QString extensionKey(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return QString();
    if (dot == 0)
        return QLatin1Char('/') + name;
    return name.mid(dot);
}

} // namespace

FileTypeNames::FileTypeNames()
{
    const QList<QMimeType> types = m_database.allMimeTypes();
    for (const QMimeType &type : types) {
        const QStringList globs = type.globPatterns();
        for (const QString &glob : globs)
            addGlob(glob);
    }
}

void FileTypeNames::addGlob(const QString &pattern)
{
    if (pattern.isEmpty() || isPlainExtensionGlob(pattern))
        return;
    const QString lower = pattern.toLower();
    qsizetype firstWildcard = 0;
    while (firstWildcard < lower.size() && !isWildcard(lower[firstWildcard]))
        ++firstWildcard;
    if (firstWildcard == lower.size()) {
        m_literalNames.insert(lower);
        return;
    }
    const Glob glob{lower, lower.left(firstWildcard)};
    const QChar last = lower.back();
    if (last == QLatin1Char(']')) {
        // A class at the end: file the glob under every character the class can stand for.
        const qsizetype open = lower.lastIndexOf(QLatin1Char('['));
        QStringView members = QStringView(lower).sliced(open + 1, lower.size() - open - 2);
        if (members.startsWith(QLatin1Char('!')) || members.startsWith(QLatin1Char('^'))) {
            m_openEnded.push_back(glob);
            return;
        }
        for (qsizetype i = 0; i < members.size(); ++i) {
            if (i + 2 < members.size() && members[i + 1] == QLatin1Char('-')) {
                for (char16_t c = members[i].unicode(); c <= members[i + 2].unicode(); ++c)
                    m_byLastChar[QChar(c)].push_back(glob);
                i += 2;
            } else {
                m_byLastChar[members[i]].push_back(glob);
            }
        }
        return;
    }
    if (last == QLatin1Char('*') || last == QLatin1Char('?')) {
        m_openEnded.push_back(glob);
        return;
    }
    m_byLastChar[last].push_back(glob);
}

// fnmatch-style: "*", "?" and "[...]" classes with ranges; a negated class is taken to match
// any character, which can only send more names to the direct lookup.
bool FileTypeNames::globMatch(QStringView name, QStringView pattern)
{
    qsizetype n = 0;
    qsizetype p = 0;
    qsizetype starP = -1;
    qsizetype starN = 0;
    while (n < name.size()) {
        bool step = false;
        qsizetype next = p + 1;
        if (p < pattern.size()) {
            const QChar pc = pattern[p];
            if (pc == QLatin1Char('?')) {
                step = true;
            } else if (pc == QLatin1Char('[')) {
                const qsizetype close = pattern.indexOf(QLatin1Char(']'), p + 1);
                if (close < 0) {
                    step = pc == name[n];
                } else {
                    const QStringView members = pattern.sliced(p + 1, close - p - 1);
                    next = close + 1;
                    if (members.startsWith(QLatin1Char('!')) ||
                        members.startsWith(QLatin1Char('^'))) {
                        step = true;
                    } else {
                        for (qsizetype i = 0; i < members.size() && !step; ++i) {
                            if (i + 2 < members.size() && members[i + 1] == QLatin1Char('-')) {
                                step = members[i] <= name[n] && name[n] <= members[i + 2];
                                i += 2;
                            } else {
                                step = members[i] == name[n];
                            }
                        }
                    }
                }
            } else if (pc != QLatin1Char('*')) {
                step = pc == name[n];
            }
        }
        if (step) {
            p = next;
            ++n;
        } else if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            starP = p++;
            starN = n;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}

bool FileTypeNames::needsDirectLookup(const QString &name) const
{
    if (name.isEmpty())
        return true;
    const QString lower = name.toLower();
    if (m_literalNames.contains(lower))
        return true;
    const auto matchesAny = [&](const std::vector<Glob> &globs) {
        for (const Glob &glob : globs) {
            if (lower.startsWith(glob.prefix) && globMatch(lower, glob.lower))
                return true;
        }
        return false;
    };
    const auto bucket = m_byLastChar.constFind(lower.back());
    if (bucket != m_byLastChar.cend() && matchesAny(*bucket))
        return true;
    return matchesAny(m_openEnded);
}

QString FileTypeNames::describeDirectly(const QString &name) const
{
    return m_database.mimeTypeForFile(name, QMimeDatabase::MatchExtension).comment();
}

QString FileTypeNames::describe(const QString &name)
{
    if (needsDirectLookup(name))
        return describeDirectly(name);
    const QString key = extensionKey(name);
    auto it = m_byExtension.constFind(key);
    if (it == m_byExtension.cend())
        it = m_byExtension.insert(key, describeDirectly(name));
    return *it;
}

} // namespace corvane
