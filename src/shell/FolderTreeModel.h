#pragma once

#include "discovery/NaturalOrder.h"

#include <QHash>
#include <QSortFilterProxyModel>

class QFileSystemModel;

namespace corvane {

// The folder tree's rows in the grid's natural order ("c2" before "c10", letter case aside),
// whatever the locale: the file system model's own order follows the collation, which in the
// plain "C" locale puts "c10" before "c2" and every capital before every small letter.
class FolderTreeModel final : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit FolderTreeModel(QFileSystemModel *folders, QObject *parent = nullptr);

    QFileSystemModel *folders() const { return m_folders; }
    // The row of a folder's path, loading the path's parents as the file system model does.
    QModelIndex index(const QString &path) const;
    using QSortFilterProxyModel::index;
    QString filePath(const QModelIndex &index) const;

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    const NaturalKey &keyOf(const QString &name) const;

    QFileSystemModel *m_folders;
    NaturalOrder m_order;
    // Sort keys are dear to make and a folder's rows are sorted again as they arrive.
    mutable QHash<QString, NaturalKey> m_keys;
};

} // namespace corvane
