#include "JsonRows.h"

#include "discovery/FileGrid.h"
#include "engine/CFile.h"
#include "execution/ExecutionOutcome.h"

#include <QDateTime>

namespace corvane::cli {

using namespace Qt::StringLiterals;

namespace {

QString arrayOf(const QStringList &texts)
{
    JsonArray array;
    for (const QString &text : texts)
        array.append(text);
    return array.text();
}

JsonObject renameObject(qint32 row, const QString &folder, const QString &name,
                        const QString &newName)
{
    JsonObject object;
    object.add(u"row", row)
        .addPath(u"path", folder, name)
        .addPath(u"newPath", folder, newName)
        .add(u"name", name)
        .add(u"newName", newName);
    return object;
}

} // namespace

JsonObject JsonRows::listed(const FileGrid &grid, int row)
{
    return listed(grid, row, row, grid.isChecked(row));
}

JsonObject JsonRows::listed(const FileGrid &grid, int row, int number, bool ticked)
{
    const GridRow &cells = grid.row(row);
    const bool folder = cells.picture != RowPicture::None;
    JsonObject object;
    object.add(u"row", number)
        .addPath(u"path", cells.location, cells.fileName)
        .add(u"name", cells.fileName)
        .add(u"location", cells.location)
        .add(u"kind", folder ? u"folder" : u"file");
    if (cells.sizeBytes >= 0)
        object.add(u"size", cells.sizeBytes);
    else
        object.addNull(u"size");
    object.add(u"type", cells.type());
    if (cells.modifiedKnown)
        object.addTime(u"modified", cells.modifiedKey, m_times.offsetFromUtc(cells.modifiedKey));
    else
        object.addNull(u"modified");
    object.add(u"extension", cells.extension).add(u"ticked", ticked);
    // The camera's clock reading: it names no zone.
    if (cells.takenState == GridRow::Taken::Known)
        object.add(u"taken", QDateTime::fromMSecsSinceEpoch(cells.takenKey, Qt::UTC)
                                 .toString(u"yyyy-MM-ddTHH:mm:ss"_s));
    else
        object.addNull(u"taken");
    return object;
}

JsonObject JsonRows::previewed(const CFile &record, const QStringList &problems,
                               const QStringList &warnings)
{
    JsonObject object =
        renameObject(record.RowLocation, record.Location, record.OriginalFile, record.NewFile);
    object.addRaw(u"problems", arrayOf(problems)).addRaw(u"warnings", arrayOf(warnings));
    return object;
}

JsonObject JsonRows::renamed(const RenameResult &result)
{
    JsonObject object =
        renameObject(result.row, result.folder, result.originalName, result.newName);
    object.add(u"result", result.status.ok() ? u"ok" : u"error");
    if (result.status.ok())
        object.addNull(u"error");
    else
        object.add(u"error", result.status.error());
    return object;
}

JsonObject JsonRows::applied(const ApplyOutcome &outcome, bool interrupted, int renameCount)
{
    JsonObject object;
    object.add(u"summary", outcome.summary)
        .add(u"renamed", outcome.RenamedCount)
        .add(u"failed", outcome.FailedCount)
        .add(u"interrupted", interrupted)
        .add(u"renameCount", renameCount);
    return object;
}

} // namespace corvane::cli
