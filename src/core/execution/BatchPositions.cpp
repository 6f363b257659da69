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

} // namespace corvane::RenameJournal
