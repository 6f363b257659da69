#include "discovery/TypedAddress.h"

#include "common/NameBytes.h"
#include "common/Translations.h"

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
        return Folder::failure(
            shownText(QT_TRANSLATE_NOOP("corvane", "Type the path of a folder to list.")));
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
        return Folder::failure(
            path + (errno == EACCES ? shownText(QT_TRANSLATE_NOOP("corvane", ": Permission denied"))
                                    : shownText(QT_TRANSLATE_NOOP("corvane", ": No such folder"))));
    }
    if (!S_ISDIR(info.st_mode))
        return Folder::failure(path + shownText(QT_TRANSLATE_NOOP("corvane", ": Not a folder")));
    if (::access(bytes.constData(), R_OK | X_OK) != 0)
        return Folder::failure(path +
                               shownText(QT_TRANSLATE_NOOP("corvane", ": Permission denied")));
    return Folder::success(path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/'));
}

} // namespace corvane
