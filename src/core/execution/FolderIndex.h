#pragma once

#include <QString>

#include <functional>
#include <map>
#include <vector>

namespace corvane {

// Items (rows or records, by number) grouped by the folder that holds them, so that a renamed
// folder finds everything inside it, at any depth, without looking at the other items.
class FolderIndex
{
public:
    using Moved = std::function<void(int item, const QString &oldFolder, const QString &newFolder)>;

    void add(const QString &folder, int item);
    // The item at oldPath is now at newPath: everything inside it follows. Calls moved once
    // for each item that now lies in another folder.
    void relocate(const QString &oldPath, const QString &newPath, const Moved &moved);

private:
    std::map<QString, std::vector<int>> m_items;
};

} // namespace corvane
