#pragma once

#include <QHash>
#include <QMimeDatabase>
#include <QSet>
#include <QString>

#include <vector>

namespace corvane {

// The "Type" cell of a file: the MIME database's comment for its name (never its contents).
// A direct lookup costs several microseconds, more than the rest of a listing, so answers are
// kept per extension. Only names that no glob other than a plain "*.ext" can match share an
// answer: whole-name globs (README, Makefile), multi-dot globs (*.tar.gz) and other patterns
// are recognised up front and those names are looked up directly. Extensions are kept with
// their case, so case-sensitive globs such as *.C keep their own answer.
class FileTypeNames
{
public:
    FileTypeNames();

    QString describe(const QString &name);
    // What the database itself answers for the name.
    QString describeDirectly(const QString &name) const;
    // Whether some glob other than "*.ext" may match the name (then it is looked up directly).
    bool needsDirectLookup(const QString &name) const;

private:
    struct Glob
    {
        QString lower;  // the pattern in lower case, as the database compares names
        QString prefix; // its literal start, up to the first wildcard
    };

    void addGlob(const QString &pattern);
    static bool globMatch(QStringView name, QStringView pattern);

    QMimeDatabase m_database;
    QHash<QString, QString> m_byExtension; // key: the name from its last "." on, exact case
    QSet<QString> m_literalNames;          // whole names, lower case
    QHash<QChar, std::vector<Glob>> m_byLastChar;
    std::vector<Glob> m_openEnded; // globs ending in a wildcard
};

} // namespace corvane
