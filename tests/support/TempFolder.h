#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace corvane::test {

// A fresh, uniquely named folder per test, removed afterwards, so suites can run in parallel.
class TempFolder
{
public:
    TempFolder();

    // The folder's path, ending with "/".
    QString path() const;
    // Path of a name inside the folder.
    QString filePath(const QString &name) const;

    // Creates (or replaces) a file with the given bytes; parent folders are created too.
    QString writeFile(const QString &name, const QByteArray &bytes = {}) const;
    QString makeFolder(const QString &name) const;
    QByteArray readFile(const QString &name) const;
    bool exists(const QString &name) const;

private:
    QTemporaryDir m_dir;
};

} // namespace corvane::test
