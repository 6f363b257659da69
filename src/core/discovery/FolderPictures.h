#pragma once

#include <QString>

namespace corvane {

// The picture of a folder row: "Recycle Bin" for the trash, "My Documents" for the user's
// documents folder, "File Folder" for every other folder. The two places are looked up once.
class FolderPictures
{
public:
    FolderPictures();
    FolderPictures(QString trash, QString documents);

    QString keyFor(const QString &folderPath, const QString &name) const;

private:
    QString m_trash;
    QString m_documents;
    QString m_volumeTrash; // the per-volume trash folder name of this user
};

} // namespace corvane
