#include "discovery/FolderPictures.h"

#include <QDir>
#include <QStandardPaths>

#include <unistd.h>

namespace corvane {

namespace {

QString cleaned(const QString &path)
{
    return path.isEmpty() ? QString() : QDir::cleanPath(path);
}

} // namespace

FolderPictures::FolderPictures()
    : FolderPictures(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         QStringLiteral("/Trash"),
                     QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
{
}

FolderPictures::FolderPictures(QString trash, QString documents)
    : m_trash(cleaned(trash)), m_documents(cleaned(documents)),
      m_volumeTrash(QStringLiteral(".Trash-") + QString::number(::getuid()))
{
}

QString FolderPictures::keyFor(const QString &folderPath, const QString &name) const
{
    // Removable and other mounted volumes keep their trash in ".Trash-<uid>" at their top.
    if (folderPath == m_trash || name == m_volumeTrash)
        return QStringLiteral("Recycle Bin");
    if (folderPath == m_documents)
        return QStringLiteral("My Documents");
    return QStringLiteral("File Folder");
}

} // namespace corvane
