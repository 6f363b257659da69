#include "discovery/OpenRequest.h"

#include "discovery/FileGrid.h"
#include "discovery/PathRows.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace corvane {

OpenRequest openRequestFor(const QStringList &paths)
{
    OpenRequest request;
    QList<QFileInfo> existing;
    for (const QString &path : paths) {
        if (path.isEmpty())
            continue;
        const QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
        if (info.exists())
            existing.append(info);
        else
            request.missing.append(path);
    }
    if (existing.isEmpty())
        return request;

    if (existing.size() == 1 && existing.first().isDir()) {
        request.kind = OpenRequest::Kind::Folder;
        request.folder = existing.first().absoluteFilePath();
        return request;
    }
    const QString firstFolder = existing.first().absolutePath();
    bool filesOfOneFolder = true;
    for (const QFileInfo &info : existing)
        filesOfOneFolder = filesOfOneFolder && !info.isDir() && info.absolutePath() == firstFolder;
    if (filesOfOneFolder) {
        request.kind = OpenRequest::Kind::Folder;
        request.folder = firstFolder;
        for (const QFileInfo &info : existing)
            request.names.append(info.fileName());
        return request;
    }
    request.kind = OpenRequest::Kind::Items;
    request.folder = firstFolder;
    for (const QFileInfo &info : existing)
        request.items.append(info.absoluteFilePath());
    return request;
}

std::optional<UserMessage> missingPathsMessage(const OpenRequest &request)
{
    if (request.missing.isEmpty())
        return std::nullopt;
    QStringList lines;
    for (const QString &path : request.missing)
        lines.append(path + QStringLiteral(": No such file or folder"));
    return UserMessage{
        failureMessage(QStringLiteral("Unable to open."), lines.join(QStringLiteral("\r\n"))),
        MessageIcon::Information};
}

QString listRequestedItems(FileGrid &grid, const OpenRequest &request, FileTypeNames &typeNames)
{
    // The paths were found a moment ago; one gone since then is left out, not the whole list.
    std::vector<GridRow> rows;
    for (const QString &path : request.items) {
        PathRows made = rowsForPaths(QStringList{path}, QDir::currentPath(), true, &typeNames);
        std::move(made.rows.begin(), made.rows.end(), std::back_inserter(rows));
    }
    const qsizetype count = qsizetype(rows.size());
    grid.clear();
    grid.appendRows(std::move(rows));
    return count > 0 ? QString::number(count) + QStringLiteral(" file(s) found")
                     : QStringLiteral("No file found");
}

int tickOnly(FileGrid &grid, const QString &folder, const QStringList &names)
{
    const QSet<QString> wanted(names.begin(), names.end());
    const QString location = QDir::cleanPath(folder);
    int ticked = 0;
    for (int r = 1; r <= grid.rows(); ++r) {
        const GridRow &row = grid.row(r);
        const bool tick = row.location == location && wanted.contains(row.fileName);
        grid.setCheck(r, tick ? GridRow::Check::Checked : GridRow::Check::Unchecked);
        ticked += tick ? 1 : 0;
    }
    return ticked;
}

} // namespace corvane
