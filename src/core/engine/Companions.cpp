#include "engine/Companions.h"

#include "common/Colors.h"
#include "discovery/DirectoryReader.h"
#include "discovery/FileGrid.h"
#include "files/ItemPath.h"
#include "settings/ProgramSettings.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>

namespace corvane {

namespace {

// Raw formats of the common cameras: the JPEG beside one of these is its twin.
bool isRaw(const QString &extension)
{
    static const QSet<QString> raw = {
        QStringLiteral("3fr"), QStringLiteral("arw"), QStringLiteral("cr2"), QStringLiteral("cr3"),
        QStringLiteral("crw"), QStringLiteral("dcr"), QStringLiteral("dng"), QStringLiteral("erf"),
        QStringLiteral("iiq"), QStringLiteral("kdc"), QStringLiteral("mrw"), QStringLiteral("nef"),
        QStringLiteral("nrw"), QStringLiteral("orf"), QStringLiteral("pef"), QStringLiteral("raf"),
        QStringLiteral("raw"), QStringLiteral("rw2"), QStringLiteral("rwl"), QStringLiteral("sr2"),
        QStringLiteral("srf"), QStringLiteral("srw"), QStringLiteral("x3f")};
    return raw.contains(extension.toLower());
}

bool isJpeg(const QString &extension)
{
    const QString lower = extension.toLower();
    return lower == QLatin1String("jpg") || lower == QLatin1String("jpeg");
}

qsizetype extensionDot(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? dot : -1;
}

QString baseOf(const QString &name)
{
    const qsizetype dot = extensionDot(name);
    return dot < 0 ? name : name.left(dot);
}

QString extensionOf(const QString &name)
{
    const qsizetype dot = extensionDot(name);
    return dot < 0 ? QString() : name.mid(dot + 1);
}

// A candidate in a folder: the name it is found by (its own name without the companion
// extension) and that extension as written.
struct Candidate
{
    QString name;
    QString extension;
};

// The folder's files with a companion extension, by the name they are found by.
QHash<QString, std::vector<Candidate>> candidatesIn(const QString &folder,
                                                    const QSet<QString> &extensions)
{
    QHash<QString, std::vector<Candidate>> found;
    DirectoryReader reader(folder, DirectoryReader::Want::Files, false);
    DirectoryEntry entry;
    while (reader.next(entry) == DirectoryReader::Result::Entry) {
        if (entry.isFolder)
            continue;
        const QString extension = extensionOf(entry.name);
        if (extension.isEmpty() || !extensions.contains(extension.toLower()))
            continue;
        found[baseOf(entry.name)].push_back({entry.name, extension});
    }
    // By name, whatever order the folder keeps them in.
    for (std::vector<Candidate> &names : found)
        std::sort(names.begin(), names.end(),
                  [](const Candidate &a, const Candidate &b) { return a.name < b.name; });
    return found;
}

} // namespace

QStringList defaultCompanionExtensions()
{
    return {QStringLiteral("xmp"), QStringLiteral("thm"), QStringLiteral("aae"),
            QStringLiteral("pp3"), QStringLiteral("dop"), QStringLiteral("on1"),
            QStringLiteral("jpg"), QStringLiteral("jpeg")};
}

Result<QStringList> parseCompanionExtensions(const QString &text)
{
    QStringList extensions;
    for (QString entry : QString(text)
                             .replace(QLatin1Char(';'), QLatin1Char(','))
                             .split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        entry = entry.trimmed();
        if (entry.startsWith(QLatin1Char('.')))
            entry.remove(0, 1);
        if (entry.isEmpty())
            continue;
        static const QString refused = QStringLiteral("/\\|?*<>:\" ");
        for (const QChar c : entry) {
            if (refused.contains(c) || c.unicode() < 0x20)
                return Result<QStringList>::failure(
                    QStringLiteral("\"%1\" is not a file extension.").arg(entry));
        }
        if (!extensions.contains(entry.toLower()))
            extensions << entry.toLower();
    }
    return Result<QStringList>::success(extensions);
}

QStringList companionExtensionsOf(const ProgramSettings &settings)
{
    const Result<QStringList> extensions = parseCompanionExtensions(settings.CompanionExtensions);
    return extensions ? extensions.value() : defaultCompanionExtensions();
}

QString companionExtensionsText(const QStringList &extensions)
{
    return extensions.join(QLatin1Char(','));
}

int addCompanionRecords(CFiles &records, const FileGrid &grid, const QStringList &extensions)
{
    if (extensions.isEmpty() || records.Count() == 0)
        return 0;
    const QSet<QString> wanted(extensions.begin(), extensions.end());
    // Items a record renames by its own row are no one's companions.
    QSet<QString> renamedByRow;
    std::map<QString, std::vector<size_t>> primariesByFolder;
    const std::span<const CFile> own = records.records();
    for (size_t i = 0; i < own.size(); ++i) {
        const CFile &record = own[i];
        renamedByRow.insert(itemPath(record.Location, record.OriginalFile));
        const bool folder = record.RowLocation >= 1 && record.RowLocation <= grid.rows() &&
                            grid.isFolderRow(record.RowLocation);
        if (!folder && !record.NewFile.isEmpty() && record.NewFile != record.OriginalFile)
            primariesByFolder[record.Location].push_back(i);
    }

    std::vector<CFile> added;
    for (const auto &[folder, primaries] : primariesByFolder) {
        const QHash<QString, std::vector<Candidate>> candidates = candidatesIn(folder, wanted);
        if (candidates.isEmpty())
            continue;
        QSet<QString> claimed;
        for (const size_t i : primaries) {
            const CFile primary = own[i];
            const bool raw = isRaw(extensionOf(primary.OriginalFile));
            // "IMG_1.xmp" takes the new base name, "IMG_1.CR2.xmp" the whole new name.
            for (const auto &[key, newStem] :
                 {std::pair{baseOf(primary.OriginalFile), baseOf(primary.NewFile)},
                  std::pair{primary.OriginalFile, primary.NewFile}}) {
                const auto found = candidates.constFind(key);
                if (found == candidates.cend())
                    continue;
                for (const Candidate &candidate : *found) {
                    if (candidate.name == primary.OriginalFile ||
                        (isJpeg(candidate.extension) && !raw) ||
                        renamedByRow.contains(itemPath(folder, candidate.name)) ||
                        claimed.contains(candidate.name))
                        continue;
                    const QString newName = newStem + QLatin1Char('.') + candidate.extension;
                    if (newName == candidate.name)
                        continue;
                    claimed.insert(candidate.name);
                    CFile companion{candidate.name, newName, primary.RowLocation, folder};
                    companion.Companion = true;
                    added.push_back(std::move(companion));
                }
            }
        }
    }
    for (CFile &record : added)
        records.Add(std::move(record));
    return int(added.size());
}

void showCompanions(FileGrid &grid, std::span<const CFile> records, const RenameProblems &problems)
{
    for (size_t i = 0; i < records.size(); ++i) {
        const CFile &record = records[i];
        if (!record.Companion || record.RowLocation < 1 || record.RowLocation > grid.rows())
            continue;
        QString line = record.OriginalFile + QStringLiteral(" -> ") + record.NewFile;
        const bool problem = i < problems.size() && !problems[i].isEmpty();
        if (problem)
            line += QStringLiteral(": ") + problems[i].text();
        QString reason = grid.row(record.RowLocation).extras.resultReason();
        if (!reason.isEmpty())
            reason += QLatin1Char('\n');
        grid.setResultReason(record.RowLocation, reason + line);
        if (problem)
            grid.setCellColor(record.RowLocation, FileGrid::NewFileName, kColorWarning);
    }
}

QString companionCountText(int count)
{
    return count > 0 ? QStringLiteral(" %1 companion file(s) follow.").arg(count) : QString();
}

int companionCount(std::span<const CFile> records)
{
    return int(std::count_if(records.begin(), records.end(),
                             [](const CFile &record) { return record.Companion; }));
}

void followNewName(std::span<CFile> records, size_t primary)
{
    const CFile &of = records[primary];
    for (const size_t i : companionsOf(records, primary)) {
        CFile &companion = records[i];
        // "IMG_1.CR2.xmp" keeps following the whole name, "IMG_1.xmp" the base name.
        const QString whole = of.OriginalFile + QLatin1Char('.');
        if (companion.OriginalFile.startsWith(whole))
            companion.NewFile = of.NewFile + companion.OriginalFile.mid(whole.size() - 1);
        else
            companion.NewFile =
                baseOf(of.NewFile) + QLatin1Char('.') + extensionOf(companion.OriginalFile);
    }
}

std::vector<size_t> companionsOf(std::span<const CFile> records, size_t primary)
{
    std::vector<size_t> found;
    const CFile &of = records[primary];
    for (size_t i = 0; i < records.size(); ++i) {
        if (records[i].Companion && records[i].RowLocation == of.RowLocation &&
            records[i].Location == of.Location)
            found.push_back(i);
    }
    return found;
}

} // namespace corvane
