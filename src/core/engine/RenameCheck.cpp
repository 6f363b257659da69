#include "engine/RenameCheck.h"

#include "common/NameBytes.h"
#include "discovery/DirectoryReader.h"
#include "files/CaseFolding.h"
#include "files/ItemPath.h"
#include "files/NameRules.h"

#include <QHash>

#include <sys/stat.h>

namespace corvane {

QString RenameProblem::text() const
{
    if (error.isEmpty())
        return warning;
    if (warning.isEmpty())
        return error;
    return error + QLatin1Char('\n') + warning;
}

bool SystemFolders::foldsCase(const QString &folder)
{
    return folderFoldsCase(folder);
}

bool SystemFolders::exists(const QString &folder, const QString &name)
{
    struct stat info
    {
    };
    return ::lstat(nameToBytes(itemPath(folder, name)).constData(), &info) == 0 || errno != ENOENT;
}

QSet<QString> SystemFolders::names(const QString &folder)
{
    QSet<QString> names;
    DirectoryReader reader(folder, DirectoryReader::Want::Files, false);
    DirectoryEntry entry;
    while (reader.next(entry) == DirectoryReader::Result::Entry)
        names.insert(entry.name);
    return names;
}

namespace {

// Above this many names to look up in one folder, reading the folder once is cheaper than
// asking for each name.
constexpr qsizetype kLookupsBeforeReading = 48;

struct FolderState
{
    QString folder;
    bool folds = false;
    qsizetype prefixBytes = 0;
    QHash<QString, int> oldNames; // key of a record's current name -> record
    QHash<QString, int> newNames; // key of a new name -> the first record that takes it
    std::vector<int> lookups;     // records whose new name may be an item the batch does not list
};

QString keyOf(const FolderState &state, const QString &name)
{
    return state.folds ? caseFoldKey(name) : name;
}

bool renames(const CFile &record)
{
    return record.NewFile != record.OriginalFile;
}

QString rowText(int row)
{
    return QString::number(row);
}

} // namespace

RenameCheckResult checkRenames(std::span<const CFile> records, FolderLookup &folders)
{
    const size_t n = records.size();
    RenameCheckResult result;
    result.problems.resize(n);
    result.waitsFor.assign(n, -1);
    result.foldsCase.assign(n, false);

    std::vector<FolderState> states;
    QHash<QString, int> stateOfFolder;
    std::vector<int> stateOf(n);
    QString lastFolder;
    int lastState = -1;
    for (size_t i = 0; i < n; ++i) {
        const CFile &record = records[i];
        if (lastState < 0 || record.Location != lastFolder) {
            const QString key = folderKey(record.Location);
            auto found = stateOfFolder.constFind(key);
            if (found == stateOfFolder.constEnd()) {
                FolderState state;
                state.folder = key;
                state.folds = folders.foldsCase(key);
                state.prefixBytes = folderPrefixBytes(key);
                states.push_back(std::move(state));
                found = stateOfFolder.insert(key, int(states.size()) - 1);
            }
            lastFolder = record.Location;
            lastState = found.value();
        }
        stateOf[i] = lastState;
        FolderState &state = states[size_t(lastState)];
        result.foldsCase[i] = state.folds;
        state.oldNames.insert(keyOf(state, record.OriginalFile), int(i));
    }

    auto setError = [&](size_t i, QString text) {
        if (!result.problems[i].hasError())
            result.problems[i].error = std::move(text);
    };

    for (size_t i = 0; i < n; ++i) {
        const CFile &record = records[i];
        if (!renames(record))
            continue;
        FolderState &state = states[size_t(stateOf[i])];
        const QString &name = record.NewFile;
        if (name.startsWith(QLatin1Char('.')) && !record.OriginalFile.startsWith(QLatin1Char('.')))
            result.problems[i].warning =
                QStringLiteral("The new name starts with \".\": the item will be hidden.");
        if (auto refusal = newNameRefusal(name)) {
            setError(i, std::move(*refusal));
            continue;
        }
        if (auto tooLong = lengthRefusal(state.prefixBytes, name)) {
            setError(i, std::move(*tooLong));
            continue;
        }
        const QString key = keyOf(state, name);
        const auto claimed = state.newNames.constFind(key);
        if (claimed != state.newNames.constEnd()) {
            const CFile &first = records[size_t(claimed.value())];
            setError(i, first.NewFile == name
                            ? QStringLiteral("Row %1 gets the same new name.")
                                  .arg(rowText(first.RowLocation))
                            : QStringLiteral("Row %1 gets the same new name in another letter "
                                             "case, which this folder does not tell apart.")
                                  .arg(rowText(first.RowLocation)));
            continue;
        }
        state.newNames.insert(key, int(i));
        if (key == keyOf(state, record.OriginalFile))
            continue; // the item's own name in another letter case
        const auto holder = state.oldNames.constFind(key);
        if (holder != state.oldNames.constEnd()) {
            const CFile &other = records[size_t(holder.value())];
            if (renames(other))
                result.waitsFor[i] = holder.value();
            else
                setError(i,
                         QStringLiteral("Row %1 keeps this name.").arg(rowText(other.RowLocation)));
            continue;
        }
        state.lookups.push_back(int(i));
    }

    for (FolderState &state : states) {
        if (state.lookups.empty())
            continue;
        const QString taken =
            state.folds ? QStringLiteral("An item of this name already exists in the folder, "
                                         "which does not tell letter case apart.")
                        : QStringLiteral("An item of this name already exists in the folder.");
        if (qsizetype(state.lookups.size()) > kLookupsBeforeReading) {
            QSet<QString> present;
            const QSet<QString> names = folders.names(state.folder);
            if (state.folds) {
                for (const QString &each : names)
                    present.insert(caseFoldKey(each));
            } else {
                present = names;
            }
            for (const int i : state.lookups) {
                if (present.contains(keyOf(state, records[size_t(i)].NewFile)))
                    setError(size_t(i), taken);
            }
        } else {
            for (const int i : state.lookups) {
                if (folders.exists(state.folder, records[size_t(i)].NewFile))
                    setError(size_t(i), taken);
            }
        }
    }

    // A record that cannot be renamed keeps its name, so whoever waits for that name fails too.
    std::vector<std::vector<int>> waiters;
    for (size_t i = 0; i < n; ++i) {
        if (result.waitsFor[i] < 0)
            continue;
        if (waiters.empty())
            waiters.resize(n);
        waiters[size_t(result.waitsFor[i])].push_back(int(i));
    }
    if (!waiters.empty()) {
        std::vector<int> pending;
        for (size_t i = 0; i < n; ++i) {
            if (result.problems[i].hasError())
                pending.push_back(int(i));
        }
        while (!pending.empty()) {
            const int blocked = pending.back();
            pending.pop_back();
            for (const int i : waiters[size_t(blocked)]) {
                if (result.problems[size_t(i)].hasError())
                    continue;
                setError(size_t(i), QStringLiteral("Row %1 cannot be renamed, so this name stays "
                                                   "taken.")
                                        .arg(rowText(records[size_t(blocked)].RowLocation)));
                pending.push_back(i);
            }
        }
    }

    for (const RenameProblem &problem : result.problems) {
        if (problem.hasError())
            ++result.errorCount;
        if (!problem.warning.isEmpty())
            ++result.warningCount;
    }
    return result;
}

QString previewProblemLine(const CFile &record, const QString &problem)
{
    return QStringLiteral("row %1: %2 -> %3: %4")
        .arg(record.RowLocation)
        .arg(displayName(record.OriginalFile), displayName(record.NewFile), problem);
}

RenameCheckResult checkRenames(std::span<const CFile> records)
{
    SystemFolders folders;
    return checkRenames(records, folders);
}

} // namespace corvane
