#pragma once

#include <QString>

namespace corvane {

// The picture of a row's "File Name" cell: a file has none.
enum class RowPicture : quint8 { None, Folder, RecycleBin, MyDocuments };

// The picture's key as the grid and its styles name it: "File Folder", "Recycle Bin", "My
// Documents", or empty for none.
QString pictureKeyText(RowPicture picture);

// The picture of a folder row: the Recycle Bin's for the trash, My Documents' for the user's
// documents folder, File Folder's for every other folder. The two places are looked up once.
class FolderPictures
{
public:
    FolderPictures();
    FolderPictures(QString trash, QString documents);

    RowPicture pictureFor(const QString &folderPath, const QString &name) const;

private:
    QString m_trash;
    QString m_documents;
    QString m_volumeTrash; // the per-volume trash folder name of this user
};

} // namespace corvane
