#include "execution/JournalPath.h"

#include "discovery/FileGrid.h"
#include "engine/CFiles.h"
#include "files/ItemPath.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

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
    const auto refuse = [&path](const QString &why) {
        return Status::failure(
            QStringLiteral("The journal %1 %2; choose another path.").arg(path, why));
    };
    for (int r = 1; r <= grid.rows(); ++r) {
        if (resolved(grid.rowPath(r)) == journal)
            return refuse(QStringLiteral("is one of the listed items"));
    }
    for (const CFile &record : records) {
        const QString folder = resolved(itemPath(record.Location, record.OriginalFile));
        if (folder == journal)
            return refuse(QStringLiteral("is one of the items this apply renames"));
        if (isInside(journal, folder))
            return refuse(QStringLiteral("lies inside a folder this apply renames"));
        const QString created = resolved(itemPath(record.Location, record.NewFile));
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
