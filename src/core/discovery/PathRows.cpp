#include "discovery/PathRows.h"

#include "discovery/FileGrid.h"
#include "discovery/FileTypeNames.h"
#include "discovery/FolderPictures.h"
#include "discovery/ListingValues.h"
#include "discovery/ModifiedTimeText.h"

#include <QDir>
#include <QFileInfo>

#include <vector>

namespace corvane {

QString appendPathRows(FileGrid &grid, const QStringList &paths, FileTypeNames &typeNames)
{
    const SizeText sizeText(QLocale::system());
    ModifiedTimeText timeText;
    const FolderPictures pictures;
    std::vector<GridRow> rows;
    rows.reserve(size_t(paths.size()));
    for (const QString &path : paths) {
        const QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
        if (!info.exists())
            continue;
        GridRow row;
        row.fileName = info.fileName();
        row.location = info.absolutePath();
        row.extension = GetExtension(row.fileName);
        row.modifiedKey = info.lastModified().toSecsSinceEpoch();
        row.modified = timeText.text(row.modifiedKey);
        if (info.isDir()) {
            row.pictureKey = pictures.keyFor(info.absoluteFilePath(), row.fileName);
        } else {
            const qint64 kilobytes = SizeText::kilobytes(info.size());
            row.size = sizeText.display(kilobytes);
            row.sizeKey = SizeText::key(kilobytes);
            row.type = typeNames.describe(row.fileName);
        }
        row.check = GridRow::Check::Checked;
        rows.push_back(std::move(row));
    }
    const qsizetype count = qsizetype(rows.size());
    grid.appendRows(std::move(rows));
    return count > 0 ? QString::number(count) + QStringLiteral(" file(s) found")
                     : QStringLiteral("No file found");
}

} // namespace corvane
