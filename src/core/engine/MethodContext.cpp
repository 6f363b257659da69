#include "engine/MethodContext.h"

#include "common/Messages.h"
#include "discovery/FileGrid.h"
#include "discovery/ListingValues.h"

namespace corvane {

void MethodContext::beginRun()
{
    resetRenameRecords();
    // A record per checked row: room for them all at once, so a large batch's list is never
    // copied as it grows, nor left with half its room unused.
    qint32 checked = 0;
    for (int r = 1; r <= grid.rows(); ++r)
        checked += grid.isChecked(r) ? 1 : 0;
    renameRecords.Reserve(checked);
}

const GridRow &MethodContext::row(int r) const
{
    const GridRow &own = grid.row(r);
    if (earlierNames == nullptr || size_t(r) >= earlierNames->size() ||
        (*earlierNames)[size_t(r)].isNull())
        return own;
    m_stepRow = own;
    m_stepRow.fileName = (*earlierNames)[size_t(r)];
    m_stepRow.extension = GetExtension(m_stepRow.fileName);
    return m_stepRow;
}

bool MethodContext::addRecord(int r, const QString &newName)
{
    const GridRow &item = grid.row(r);
    return renameRecords.Add(CFile{item.fileName, newName, r, item.location});
}

bool MethodContext::addFailedRecord(int r, const QString &reason)
{
    const GridRow &item = grid.row(r);
    CFile record{item.fileName, item.fileName, r, item.location};
    record.methodError = reason;
    return renameRecords.Add(std::move(record));
}

bool MethodContext::addMissing(int r, const QString &missing, const QString &newName)
{
    const GridRow &item = grid.row(r);
    CFile record{item.fileName, newName, r, item.location};
    record.Missing = missing;
    return renameRecords.Add(std::move(record));
}

bool MethodContext::addUnchanged(int r, const QString &missing)
{
    return addMissing(r, missing, row(r).fileName);
}

Status MethodContext::fail(const QString &description)
{
    return Status::failure(
        failureMessage(QStringLiteral("Unable to generate new file name."), description));
}

Status methodRefusal(const QString &message)
{
    return Status::failure(message);
}

QString baseName(const GridRow &row)
{
    if (row.extension.isEmpty())
        return row.fileName;
    const qsizetype dot = row.fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? row.fileName : row.fileName.left(dot);
}

QString withExtension(const QString &base, const QString &extension)
{
    if (extension.isEmpty())
        return base;
    return base + QLatin1Char('.') + extension;
}

} // namespace corvane
