#pragma once

#include <QHash>
#include <QMimeDatabase>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace corvane {

// The "Type" cell of a file: the MIME database's comment for its name (never its contents).
// A direct lookup costs several microseconds, more than the rest of a listing, so answers are
// kept by the part of the name that decides them. A name that only plain "*.ext" globs can
// match shares its answer with the names of the same extension; one that suffix globs can match
// (*.tar.gz, *.[1-9], *~) shares it with the names that end in the same characters, as many as
// the longest of those globs reads; whole-name globs (README, Makefile) and globs fixed at the
// start send a name to the direct lookup. Keys keep their case, so case-sensitive globs such as
// *.C keep their own answer. Build one for the whole run: reading the globs takes a while.
class FileTypeNames
{
public:
    FileTypeNames();

    QString describe(const QString &name);
    // The "Type" cell of a folder: the database's comment for a folder ("folder").
    static QString folderType();
    // What the database itself answers for the name.
    QString describeDirectly(const QString &name) const;
    // Whether the name is looked up directly, its answer shared with no other name.
    bool needsDirectLookup(const QString &name) const { return memoKey(name).isNull(); }

private:
    struct Glob
    {
        QString lower;  // the pattern in lower case, as the database compares names
        QString prefix; // its literal start, up to the first wildcard
        // For "*" and a rest without "*": how many characters of a name the rest reads; else -1.
        qsizetype suffixLength = -1;
    };

    // The key of the names that share the name's answer; a null text when none does.
    QString memoKey(const QString &name) const;

    static std::optional<QStringList> globsOfDatabaseFolders();
    void addGlob(const QString &pattern);
    static bool globMatch(QStringView name, QStringView pattern);

    QMimeDatabase m_database;
    QHash<QString, QString> m_answers; // by memoKey
    QSet<QString> m_literalNames;      // whole names, lower case
    QHash<QChar, std::vector<Glob>> m_byLastChar;
    std::vector<Glob> m_openEnded; // globs ending in a wildcard
};

} // namespace corvane
