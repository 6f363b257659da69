#include "discovery/FileTypeNames.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeType>
#include <QStandardPaths>

#include <algorithm>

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

// How many name characters a glob rest without "*" reads: a class counts as one.
qsizetype consumedLength(QStringView rest)
{
    qsizetype length = 0;
    for (qsizetype i = 0; i < rest.size(); ++i, ++length) {
        if (rest[i] == QLatin1Char('[')) {
            const qsizetype close = rest.indexOf(QLatin1Char(']'), i + 1);
            if (close < 0)
                return -1;
            i = close;
        }
    }
    return length;
}

} // namespace

FileTypeNames::FileTypeNames()
{
    if (const std::optional<QStringList> globs = globsOfDatabaseFolders()) {
        for (const QString &glob : *globs)
            addGlob(glob);
        return;
    }
    const QList<QMimeType> types = m_database.allMimeTypes();
    for (const QMimeType &type : types) {
        const QStringList globs = type.globPatterns();
        for (const QString &glob : globs)
            addGlob(glob);
    }
}

// Asking every type for its globs parses each type's own XML file, some 40 ms at every start.
// The glob list that update-mime-database writes beside each compiled database holds the same
// patterns in one small file. It stands in only where the lookup itself reads compiled
// databases and the freedesktop.org set is installed (otherwise Qt falls back on sources this
// list does not cover). Every pattern a line may hold is kept: an extra pattern only sends more
// names to the direct lookup.
std::optional<QStringList> FileTypeNames::globsOfDatabaseFolders()
{
    if (!qEnvironmentVariableIsEmpty("QT_NO_MIME_CACHE"))
        return std::nullopt;
    const QStringList folders =
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("mime"),
                                  QStandardPaths::LocateDirectory);
    bool freedesktopSet = false;
    QStringList globs;
    for (const QString &folder : folders) {
        freedesktopSet =
            freedesktopSet ||
            QFileInfo::exists(folder + QStringLiteral("/packages/freedesktop.org.xml"));
        if (!QFileInfo::exists(folder + QStringLiteral("/mime.cache")))
            return std::nullopt;
        QFile file(folder + QStringLiteral("/globs2"));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        // Lines of "weight:type:glob" with an optional ":flags" ("cs": case-sensitive).
        while (!file.atEnd()) {
            QString line = QString::fromUtf8(file.readLine());
            if (line.endsWith(QLatin1Char('\n')))
                line.chop(1);
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            const QStringList fields = line.split(QLatin1Char(':'));
            if (fields.size() < 3)
                continue;
            const QString whole = fields.mid(2).join(QLatin1Char(':'));
            if (whole != QLatin1String("__NOGLOBS__"))
                globs << whole;
            if (fields.size() > 3)
                globs << fields.mid(2, fields.size() - 3).join(QLatin1Char(':'));
        }
    }
    if (!freedesktopSet)
        return std::nullopt;
    return globs;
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
    Glob glob{lower, lower.left(firstWildcard)};
    if (firstWildcard == 0 && lower.startsWith(QLatin1Char('*')) &&
        !QStringView(lower).sliced(1).contains(QLatin1Char('*')))
        glob.suffixLength = consumedLength(QStringView(lower).sliced(1));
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

QString FileTypeNames::memoKey(const QString &name) const
{
    if (name.isEmpty())
        return {};
    const QString lower = name.toLower();
    // Lower case that changes the length would shift every position below.
    if (lower.size() != name.size() || m_literalNames.contains(lower))
        return {};
    for (const Glob &glob : m_openEnded) {
        if (lower.startsWith(glob.prefix) && globMatch(lower, glob.lower))
            return {};
    }
    qsizetype suffix = 0;
    const auto bucket = m_byLastChar.constFind(lower.back());
    if (bucket != m_byLastChar.cend()) {
        for (const Glob &glob : *bucket) {
            if (!lower.startsWith(glob.prefix) || !globMatch(lower, glob.lower))
                continue;
            if (glob.suffixLength < 0)
                return {};
            suffix = std::max(suffix, glob.suffixLength);
        }
    }
    // Plain "*.ext" globs read the name from its last "."; a name without one shares nothing
    // once a suffix glob matters, since a "." further left could make a plain glob match.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (suffix == 0) {
        if (dot < 0)
            return QStringLiteral("e");
        // ".atom" alone is not answered as "x.atom" is.
        return (dot == 0 ? QStringLiteral("e=") : QStringLiteral("e+")) +
               QStringView(name).sliced(dot);
    }
    if (dot < 0)
        suffix = name.size();
    else
        suffix = std::max(suffix, name.size() - dot);
    suffix = std::min(suffix, name.size());
    return (suffix == name.size() ? QStringLiteral("s=") : QStringLiteral("s+")) +
           QStringView(name).sliced(name.size() - suffix);
}

QString FileTypeNames::describeDirectly(const QString &name) const
{
    return m_database.mimeTypeForFile(name, QMimeDatabase::MatchExtension).comment();
}

QString FileTypeNames::folderType()
{
    return QMimeDatabase().mimeTypeForName(QStringLiteral("inode/directory")).comment();
}

QString FileTypeNames::describe(const QString &name)
{
    const QString key = memoKey(name);
    if (key.isNull())
        return describeDirectly(name);
    auto it = m_answers.constFind(key);
    if (it == m_answers.cend())
        it = m_answers.insert(key, describeDirectly(name));
    return *it;
}

} // namespace corvane
