#include "execution/RenameJournal.h"

#include "files/ItemPath.h"
#include "files/RenameFile.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cerrno>
#include <sys/stat.h>

namespace corvane::RenameJournal {

namespace {

const QLatin1String kFormat("corvane-rename-journal");
const int kVersion = 1;

} // namespace

Status write(const QString &path, const std::vector<JournalEntry> &entries)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Status::failure(
            QStringLiteral("Unable to write the journal %1: %2").arg(path, file.errorString()));

    // Written entry by entry: a journal of 100,000 renames never exists twice in memory.
    const QJsonObject head{{QStringLiteral("format"), kFormat},
                           {QStringLiteral("version"), kVersion}};
    QByteArray opening = QJsonDocument(head).toJson(QJsonDocument::Compact);
    opening.chop(1); // the closing brace: the list of renames follows
    file.write(opening + ","
                         "\"renames\":[\n");
    for (size_t i = 0; i < entries.size(); ++i) {
        const JournalEntry &entry = entries[i];
        const QJsonObject rename{{QStringLiteral("folder"), entry.folder},
                                 {QStringLiteral("old"), entry.originalName},
                                 {QStringLiteral("new"), entry.newName}};
        file.write(QJsonDocument(rename).toJson(QJsonDocument::Compact));
        file.write(i + 1 < entries.size() ? ",\n" : "\n");
    }
    file.write("]}\n");
    if (!file.commit())
        return Status::failure(
            QStringLiteral("Unable to write the journal %1: %2").arg(path, file.errorString()));
    return Status::success();
}

Status checkWritable(const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Status::failure(
            QStringLiteral("Unable to write the journal %1: %2").arg(path, file.errorString()));
    file.cancelWriting();
    return Status::success();
}

ReadResult read(const QString &path)
{
    ReadResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = Status::failure(
            QStringLiteral("Unable to read the journal %1: %2").arg(path, file.errorString()));
        return result;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    const QJsonObject root = document.object();
    if (parseError.error != QJsonParseError::NoError ||
        root.value(QStringLiteral("format")).toString() != kFormat ||
        root.value(QStringLiteral("version")).toInt() != kVersion) {
        result.status = Status::failure(QStringLiteral("%1 is not a rename journal").arg(path));
        return result;
    }
    for (const QJsonValue &value : root.value(QStringLiteral("renames")).toArray()) {
        const QJsonObject rename = value.toObject();
        JournalEntry entry{rename.value(QStringLiteral("folder")).toString(),
                           rename.value(QStringLiteral("old")).toString(),
                           rename.value(QStringLiteral("new")).toString()};
        if (entry.folder.isEmpty() || entry.originalName.isEmpty() || entry.newName.isEmpty()) {
            result.entries.clear();
            result.status =
                Status::failure(QStringLiteral("%1 holds an incomplete rename").arg(path));
            return result;
        }
        result.entries.push_back(std::move(entry));
    }
    return result;
}

QString UndoLine::text() const
{
    if (ok)
        return QStringLiteral("Undo (OK)\t") + path;
    return QStringLiteral("Undo (Error)\t") + path + QLatin1Char('\t') + description;
}

namespace {

// Names the item that stopped the rename back: the renamed one that is gone, or the one that
// now holds the old name; the path alone would not say which of the two to look for.
QString undoFailure(const QString &renamedPath, const QString &originalPath, const Status &failed)
{
    struct stat info;
    if (::lstat(QFile::encodeName(renamedPath).constData(), &info) != 0 && errno == ENOENT)
        return QStringLiteral("%1 is missing: %2").arg(renamedPath, failed.error());
    if (::lstat(QFile::encodeName(originalPath).constData(), &info) == 0)
        return QStringLiteral("%1 is in the way: %2").arg(originalPath, failed.error());
    return failed.error();
}

} // namespace

std::vector<UndoLine> undo(const std::vector<JournalEntry> &entries)
{
    std::vector<UndoLine> lines;
    lines.reserve(entries.size());
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const QString original = itemPath(entry->folder, entry->originalName);
        const QString renamedPath = itemPath(entry->folder, entry->newName);
        const Status renamed = RenameFile(renamedPath, original);
        lines.push_back(
            UndoLine{renamed.ok(), original,
                     renamed.ok() ? QString() : undoFailure(renamedPath, original, renamed)});
    }
    return lines;
}

} // namespace corvane::RenameJournal
