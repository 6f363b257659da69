#include "FolderTreeModel.h"

#include <QFileSystemModel>

namespace corvane {

namespace {

// Names kept at most: a tree browsed for a long time would otherwise keep every name it met.
constexpr qsizetype kMostKeys = 100000;

} // namespace

FolderTreeModel::FolderTreeModel(QFileSystemModel *folders, QObject *parent)
    : QSortFilterProxyModel(parent), m_folders(folders)
{
    setSourceModel(folders);
    setDynamicSortFilter(true);
    sort(0, Qt::AscendingOrder);
}

QModelIndex FolderTreeModel::index(const QString &path) const
{
    return mapFromSource(m_folders->index(path));
}

QString FolderTreeModel::filePath(const QModelIndex &index) const
{
    return m_folders->filePath(mapToSource(index));
}

bool FolderTreeModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QString a = m_folders->fileName(left);
    const QString b = m_folders->fileName(right);
    const int order = keyOf(a).compare(keyOf(b));
    // Names equal but for case or leading zeros keep one order on every sort.
    return order != 0 ? order < 0 : a < b;
}

const NaturalKey &FolderTreeModel::keyOf(const QString &name) const
{
    auto found = m_keys.constFind(name);
    if (found != m_keys.cend())
        return *found;
    if (m_keys.size() >= kMostKeys)
        m_keys.clear();
    return *m_keys.insert(name, m_order.key(name));
}

} // namespace corvane
