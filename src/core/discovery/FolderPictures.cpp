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

QString pictureKeyText(RowPicture picture)
{
    switch (picture) {
    case RowPicture::None:
        break;
    case RowPicture::Folder:
        return QStringLiteral("File Folder");
    case RowPicture::RecycleBin:
        return QStringLiteral("Recycle Bin");
    case RowPicture::MyDocuments:
        return QStringLiteral("My Documents");
    }
    return {};
}

RowPicture FolderPictures::pictureFor(const QString &folderPath, const QString &name) const
{
    // Removable and other mounted volumes keep their trash in ".Trash-<uid>" at their top.
    if (folderPath == m_trash || name == m_volumeTrash)
        return RowPicture::RecycleBin;
    if (folderPath == m_documents)
        return RowPicture::MyDocuments;
    return RowPicture::Folder;
}

} // namespace corvane
