#include "execution/BatchPositions.h"

#include "files/ItemPath.h"

namespace corvane::RenameJournal {

Relocations::Relocations(const Batch &batch)
{
    for (const MadeStep &made : batch.made) {
        if (!made.undone)
            m_renamed.insert(folderKey(itemPath(made.folder, made.from)),
                             folderKey(itemPath(made.folder, made.to)));
    }
}

QString Relocations::currentFolder(const QString &planned) const
{
    QString folder = folderKey(planned);
    if (m_renamed.isEmpty())
        return folder;
    qsizetype end = folder.indexOf(QLatin1Char('/'), 1);
    while (true) {
        const QString ancestor = end < 0 ? folder : folder.left(end);
        if (const auto moved = m_renamed.constFind(ancestor); moved != m_renamed.cend()) {
            folder = *moved + folder.mid(ancestor.size());
            end = moved->size();
        }
        if (end < 0 || end >= folder.size())
            break;
        end = folder.indexOf(QLatin1Char('/'), end + 1);
    }
    return folder;
}

std::vector<Position> recordedPositions(const Batch &batch)
{
    std::vector<Position> positions(batch.items.size());
    for (size_t i = 0; i < batch.items.size(); ++i)
        positions[i] = {batch.items[i].folder, batch.items[i].oldName};
    for (const MadeStep &made : batch.made) {
        if (!made.undone)
            positions[made.item] = {made.folder, made.to};
        else
            positions[made.item] = {made.folder, made.from};
    }
    return positions;
}

void settle(Batch &batch)
{
    if (batch.ended)
        return;
    const Relocations relocations(batch);
    const std::vector<Position> positions = recordedPositions(batch);
    const BatchMatcher matcher(batch);
    for (size_t i = 0; i < batch.items.size(); ++i) {
        const Step &item = batch.items[i];
        if (!item.item.known())
            continue;
        const QString folder = relocations.currentFolder(positions[i].folder);
        if (matcher.matches(i, itemPath(folder, positions[i].name)))
            continue; // where the record says
        QStringList candidates{item.newName};
        candidates += batch.moving[i];
        // An apply never takes an item from its new name back to its old one: found there, it
        // was put back by an undo (through another record of the batch, or one whose lines were
        // lost), and the undo will see it back already.
        if (positions[i].name != item.newName)
            candidates << item.oldName;
        for (const QString &name : candidates) {
            if (name != positions[i].name && matcher.matches(i, itemPath(folder, name))) {
                batch.made.push_back({i, folder, positions[i].name, name, false});
                break;
            }
        }
    }
}

qint64 renamedItems(const Batch &batch)
{
    const std::vector<Position> positions = recordedPositions(batch);
    qint64 count = 0;
    std::vector<bool> touched(batch.items.size(), false);
    for (const MadeStep &made : batch.made)
        touched[made.item] = true;
    for (size_t i = 0; i < batch.items.size(); ++i) {
        if (touched[i] && positions[i].name == batch.items[i].newName)
            ++count;
    }
    return count;
}

ReadResult read(const QString &path)
{
    ReadResult result = readRecord(path);
    if (result.status.ok())
        settle(result.batch);
    return result;
}

} // namespace corvane::RenameJournal
