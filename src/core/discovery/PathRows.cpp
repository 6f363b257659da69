#include "discovery/PathRows.h"

#include "common/NameBytes.h"
#include "discovery/FileTypeNames.h"
#include "discovery/FolderPictures.h"
#include "discovery/ListingValues.h"
#include "discovery/ModifiedTimeText.h"
#include "files/ItemPath.h"

#include <QHash>
#include <QSet>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

namespace {

struct ItemInfo
{
    bool isFolder = false;
    qint64 size = 0;
    qint64 modified = 0;
    qint32 modifiedNanoseconds = 0;
};

// One stat, following a link as a listing does: a link to a folder is a folder row, a link
// whose target is missing is listed as the link itself. Returns errno on failure.
int statItem(int folder, const char *path, ItemInfo &item)
{
    struct stat info;
    if (::fstatat(folder, path, &info, 0) != 0) {
        const int error = errno;
        if ((error != ENOENT && error != ELOOP) ||
            ::fstatat(folder, path, &info, AT_SYMLINK_NOFOLLOW) != 0)
            return error;
    }
    item.isFolder = S_ISDIR(info.st_mode);
    item.size = info.st_size;
    item.modified = info.st_mtim.tv_sec;
    item.modifiedNanoseconds = static_cast<qint32>(info.st_mtim.tv_nsec);
    return 0;
}

// The folder without links, "." or "..", as the kernel resolves it; the bytes of a name that is
// not UTF-8 kept.
QString realFolder(const QString &folder)
{
    char *real = ::realpath(nameToBytes(folder).constData(), nullptr);
    if (!real)
        return folder;
    const QString text = nameFromBytes(real, qsizetype(std::strlen(real)));
    std::free(real);
    return text;
}

QString missingItem(const QString &path, int error)
{
    return QStringLiteral("cannot find \"%1\": %2").arg(path, qt_error_string(error));
}

class RowMaker
{
public:
    RowMaker(bool fileDetails, FileTypeNames *typeNames)
        : m_fileDetails(fileDetails), m_typeNames(typeNames)
    {
    }

    GridRow row(const QString &folder, const QString &name, const ItemInfo &item)
    {
        GridRow row;
        row.fileName = name;
        row.location = folder;
        row.extension = m_extensions.of(row.fileName);
        row.check = GridRow::Check::Checked;
        if (item.isFolder) {
            row.picture = m_pictures.pictureFor(itemPath(folder, name), row.fileName);
            if (m_folderType.isNull())
                m_folderType = FileTypeNames::folderType();
            row.setType(m_folderType);
            row.modifiedKnown = true;
            row.modifiedKey = item.modified;
            row.modifiedNanoseconds = item.modifiedNanoseconds;
        } else if (m_fileDetails) {
            row.sizeBytes = item.size;
            row.setType(typeNames().describe(row.fileName));
            row.modifiedKnown = true;
            row.modifiedKey = item.modified;
            row.modifiedNanoseconds = item.modifiedNanoseconds;
        }
        return row;
    }

private:
    FileTypeNames &typeNames()
    {
        if (!m_typeNames) {
            m_ownTypeNames = std::make_unique<FileTypeNames>();
            m_typeNames = m_ownTypeNames.get();
        }
        return *m_typeNames;
    }

    bool m_fileDetails;
    FileTypeNames *m_typeNames;
    std::unique_ptr<FileTypeNames> m_ownTypeNames;
    SharedExtensions m_extensions;
    FolderPictures m_pictures;
    QString m_folderType;
};

} // namespace

PathRows rowsForPaths(const std::vector<QByteArray> &paths, const QString &workingFolder,
                      bool fileDetails, FileTypeNames *typeNames)
{
    PathRows result;
    RowMaker maker(fileDetails, typeNames);
    QSet<QString> seen;
    seen.reserve(qsizetype(paths.size()));
    QHash<QString, QString> realFolders;
    const QString base = folderKey(workingFolder);
    // Relative paths are looked up from the working folder itself, so no path is built for
    // the system call and a name is stat'ed as the bytes it was given in.
    const int baseFolder = ::open(nameToBytes(base).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    const auto fail = [&result](const QString &error) {
        result.rows.clear();
        result.error = error;
        return result;
    };
    const auto done = [&](PathRows &&made) {
        if (baseFolder >= 0)
            ::close(baseFolder);
        return std::move(made);
    };
    for (const QByteArray &bytes : paths) {
        // A name that is not UTF-8 keeps its bytes in the text, so the rename reaches it.
        const QString given = nameFromBytes(bytes);
        ItemInfo item;
        // The path is looked at as given, so the kernel decides what "..", a link or a
        // trailing "/" mean; the row's folder is then the real folder the item lies in.
        const int folderForStat = bytes.startsWith('/') ? AT_FDCWD : baseFolder;
        if (folderForStat == -1)
            return done(fail(missingItem(displayName(given), errno)));
        if (const int error = statItem(folderForStat, bytes.constData(), item); error != 0)
            return done(fail(missingItem(displayName(given), error)));
        QStringView path = given;
        while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
            path.chop(1);
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        const QString name = path.mid(slash + 1).toString();
        if (path == u"/" || name == u"." || name == u".." || name.isEmpty())
            return done(
                fail(QStringLiteral("cannot take \"%1\": it does not end in the name of an item")
                         .arg(displayName(given))));
        const QString parent = slash < 0    ? QString()
                               : slash == 0 ? QStringLiteral("/")
                                            : path.left(slash).toString();
        auto folder = realFolders.constFind(parent);
        if (folder == realFolders.cend()) {
            const QString absolute = parent.startsWith(QLatin1Char('/')) ? parent
                                     : parent.isEmpty()                  ? base
                                                                         : itemPath(base, parent);
            folder = realFolders.insert(parent, realFolder(absolute));
        }
        QString itemAt = itemPath(*folder, name);
        if (seen.contains(itemAt))
            continue;
        seen.insert(std::move(itemAt));
        result.rows.push_back(maker.row(*folder, name, item));
    }
    return done(std::move(result));
}

PathRows rowsForPaths(const QStringList &paths, const QString &workingFolder, bool fileDetails,
                      FileTypeNames *typeNames)
{
    std::vector<QByteArray> bytes;
    bytes.reserve(size_t(paths.size()));
    for (const QString &path : paths)
        bytes.push_back(nameToBytes(path));
    return rowsForPaths(bytes, workingFolder, fileDetails, typeNames);
}

} // namespace corvane
