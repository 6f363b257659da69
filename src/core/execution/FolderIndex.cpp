#include "execution/FolderIndex.h"

#include "files/ItemPath.h"

namespace corvane {

void FolderIndex::add(const QString &folder, int item)
{
    m_items[folderKey(folder)].push_back(item);
}

void FolderIndex::relocate(const QString &oldPath, const QString &newPath, const Moved &moved)
{
    const QString from = folderKey(oldPath);
    const QString inside = from + QLatin1Char('/');
    std::vector<decltype(m_items)::node_type> affected;
    if (const auto exact = m_items.find(from); exact != m_items.end())
        affected.push_back(m_items.extract(exact));
    // Every folder below lies in one run of the ordered keys.
    for (auto it = m_items.lower_bound(inside);
         it != m_items.end() && it->first.startsWith(inside);)
        affected.push_back(m_items.extract(it++));
    if (affected.empty())
        return;

    const QString to = folderKey(newPath);
    for (auto &node : affected) {
        const QString newFolder = to + QStringView(node.key()).mid(from.size());
        for (const int item : node.mapped())
            moved(item, node.key(), newFolder);
        std::vector<int> &target = m_items[newFolder];
        target.insert(target.end(), node.mapped().begin(), node.mapped().end());
    }
}

} // namespace corvane
