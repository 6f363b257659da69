#include "execution/JournalPath.h"

#include "discovery/FileGrid.h"
#include "engine/CFiles.h"
#include "files/ItemPath.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace corvane {

namespace {

// Paths with their folder's symbolic links resolved, so two spellings of one place compare
// equal; the name itself is kept (it may not exist yet). Folders are resolved once each.
class Resolver
{
public:
    QString operator()(const QString &path)
    {
        const QFileInfo info(QDir::cleanPath(QDir::current().absoluteFilePath(path)));
        auto folder = m_folders.find(info.path());
        if (folder == m_folders.end())
            folder = m_folders.insert(info.path(), QFileInfo(info.path()).canonicalFilePath());
        return folder->isEmpty() ? info.filePath() : itemPath(*folder, info.fileName());
    }

private:
    QHash<QString, QString> m_folders;
};

bool isInside(const QString &path, const QString &folder)
{
    return path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

Status checkJournalPath(const QString &path, bool replace, const FileGrid &grid,
                        const CFiles &records)
{
    Resolver resolved;
    const QString journal = resolved(path);
    // A path resolves to the journal, or to a folder holding it, only if its own name is one of
    // the journal's path's names (folders are resolved, a path's own name is kept): only those
    // are resolved, so a large batch costs no more than a look at each name.
    QSet<QStringView> names;
    for (const QStringView part : QStringView(journal).split(QLatin1Char('/'), Qt::SkipEmptyParts))
        names.insert(part);
    const auto nameOf = [](const QString &itemPath) {
        const QStringView key = folderKeyView(itemPath);
        return key.mid(key.lastIndexOf(QLatin1Char('/')) + 1);
    };
    const auto mayBe = [&](const QString &itemPath) { return names.contains(nameOf(itemPath)); };
    const auto refuse = [&path](const QString &why) {
        return Status::failure(
            QStringLiteral("The journal %1 %2; choose another path.").arg(path, why));
    };
    for (int r = 1; r <= grid.rows(); ++r) {
        const QString row = grid.rowPath(r);
        if (mayBe(row) && resolved(row) == journal)
            return refuse(QStringLiteral("is one of the listed items"));
    }
    for (const CFile &record : records) {
        const QString old = itemPath(record.Location, record.OriginalFile);
        if (mayBe(old)) {
            const QString folder = resolved(old);
            if (folder == journal)
                return refuse(QStringLiteral("is one of the items this apply renames"));
            if (isInside(journal, folder))
                return refuse(QStringLiteral("lies inside a folder this apply renames"));
        }
        const QString made = itemPath(record.Location, record.NewFile);
        if (!mayBe(made))
            continue;
        const QString created = resolved(made);
        if (created == journal || isInside(journal, created))
            return refuse(QStringLiteral("is a name this apply gives to an item"));
    }
    if (QFileInfo(journal).exists() || QFileInfo(journal).isSymLink()) {
        if (!replace)
            return Status::failure(
                QStringLiteral("The journal %1 exists already; give --force to replace it.")
                    .arg(path));
        if (!QFileInfo(journal).isFile())
            return Status::failure(QStringLiteral("The journal %1 is not a file.").arg(path));
    }
    return Status::success();
}

} // namespace corvane
