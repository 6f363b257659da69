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
#include <memory>
#include <sys/stat.h>

namespace corvane {

namespace {

struct ItemInfo
{
    bool isFolder = false;
    qint64 size = 0;
    qint64 modified = 0;
};

// One stat, following a link as a listing does: a link to a folder is a folder row, a link
// whose target is missing is listed as the link itself. Returns errno on failure.
int statItem(const QByteArray &path, ItemInfo &item)
{
    struct stat info;
    if (::stat(path.constData(), &info) != 0) {
        const int error = errno;
        if ((error != ENOENT && error != ELOOP) || ::lstat(path.constData(), &info) != 0)
            return error;
    }
    item.isFolder = S_ISDIR(info.st_mode);
    item.size = info.st_size;
    item.modified = info.st_mtim.tv_sec;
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
        : m_fileDetails(fileDetails), m_typeNames(typeNames), m_sizeText(QLocale::system())
    {
    }

    GridRow row(const QString &path, const ItemInfo &item)
    {
        GridRow row;
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        row.fileName = path.mid(slash + 1);
        row.location = slash == 0 ? QStringLiteral("/") : path.left(slash);
        row.extension = GetExtension(row.fileName);
        row.check = GridRow::Check::Checked;
        if (item.isFolder) {
            row.pictureKey = m_pictures.keyFor(path, row.fileName);
            row.modified = m_timeText.text(item.modified);
            row.modifiedKey = item.modified;
        } else if (m_fileDetails) {
            const qint64 kilobytes = SizeText::kilobytes(item.size);
            row.size = m_sizeText.display(kilobytes);
            row.sizeKey = SizeText::key(kilobytes);
            row.sizeBytes = item.size;
            row.type = typeNames().describe(row.fileName);
            row.modified = m_timeText.text(item.modified);
            row.modifiedKey = item.modified;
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
    SizeText m_sizeText;
    ModifiedTimeText m_timeText;
    FolderPictures m_pictures;
};

} // namespace

PathRows rowsForPaths(const std::vector<QByteArray> &paths, const QString &workingFolder,
                      bool fileDetails, FileTypeNames *typeNames)
{
    PathRows result;
    RowMaker maker(fileDetails, typeNames);
    QSet<QString> seen;
    QHash<QString, QString> realFolders;
    const QString base = folderKey(workingFolder);
    const auto fail = [&result](const QString &error) {
        result.rows.clear();
        result.error = error;
        return result;
    };
    for (const QByteArray &bytes : paths) {
        // A name that is not UTF-8 keeps its bytes in the text, so the rename reaches it.
        const QString given = nameFromBytes(bytes);
        // The path is looked at as given, so the kernel decides what "..", a link or a
        // trailing "/" mean; the row's folder is then the real folder the item lies in.
        QString path = given.startsWith(QLatin1Char('/')) ? given : itemPath(base, given);
        ItemInfo item;
        if (const int error = statItem(nameToBytes(path), item); error != 0)
            return fail(missingItem(displayName(given), error));
        while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
            path.chop(1);
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        const QString name = path.mid(slash + 1);
        if (path == QLatin1String("/") || name == QLatin1String(".") || name == QLatin1String(".."))
            return fail(QStringLiteral("cannot take \"%1\": it does not end in the name of an item")
                            .arg(displayName(given)));
        const QString parent = slash == 0 ? QStringLiteral("/") : path.left(slash);
        auto folder = realFolders.constFind(parent);
        if (folder == realFolders.cend()) {
            folder = realFolders.insert(parent, realFolder(parent));
        }
        const QString itemAt = itemPath(*folder, name);
        if (seen.contains(itemAt))
            continue;
        seen.insert(itemAt);
        result.rows.push_back(maker.row(itemAt, item));
    }
    return result;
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
