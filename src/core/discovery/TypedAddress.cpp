#include "discovery/TypedAddress.h"

#include "common/NameBytes.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

Result<QString> folderFromAddress(const QString &typed, const QString &currentFolder,
                                  const QString &home)
{
    using Folder = Result<QString>;
    QString path = typed.trimmed();
    if (path.isEmpty())
        return Folder::failure(QStringLiteral("Type the path of a folder to list."));
    if (path == u"~" || path.startsWith(QStringLiteral("~/")))
        path = home + path.mid(1);
    else if (!QDir::isAbsolutePath(path))
        path = currentFolder + QLatin1Char('/') + path;
    path = QDir::cleanPath(path);

    // By the name's own bytes, as a listing reads it.
    const QByteArray bytes = nameToBytes(path);
    struct stat info
    {
    };
    if (::stat(bytes.constData(), &info) != 0) {
        return Folder::failure(path + (errno == EACCES ? QStringLiteral(": Permission denied")
                                                       : QStringLiteral(": No such folder")));
    }
    if (!S_ISDIR(info.st_mode))
        return Folder::failure(path + QStringLiteral(": Not a folder"));
    if (::access(bytes.constData(), R_OK | X_OK) != 0)
        return Folder::failure(path + QStringLiteral(": Permission denied"));
    return Folder::success(path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/'));
}

} // namespace corvane
