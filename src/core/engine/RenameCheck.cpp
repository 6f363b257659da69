#include "engine/RenameCheck.h"

#include "common/Translations.h"

#include "engine/NameTable.h"

#include "common/NameBytes.h"
#include "files/CaseFolding.h"
#include "files/ItemPath.h"
#include "files/NameRules.h"

#include <QHash>

#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <string_view>

#include <sys/stat.h>

namespace corvane {

FolderVolume SystemFolders::volume(const QString &folder)
{
    return folderVolume(folder);
}

namespace {

// Above this many names to look up in one folder, reading the folder once is cheaper than
// asking for each name.
constexpr size_t kLookupsBeforeReading = 48;

class Folder
{
public:
    explicit Folder(const QString &path) : m_dir(::opendir(nameToBytes(path).constData())) {}
    ~Folder()
    {
        if (m_dir)
            ::closedir(m_dir);
    }
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;

    bool isOpen() const { return m_dir != nullptr; }
    int fd() const { return ::dirfd(m_dir); }
    // The next entry's name, or nothing at the end.
    std::optional<std::string_view> next()
    {
        while (const dirent *entry = ::readdir(m_dir)) {
            const std::string_view name(entry->d_name);
            if (name != "." && name != "..")
                return name;
        }
        return std::nullopt;
    }

private:
    DIR *m_dir;
};

} // namespace

std::vector<bool> SystemFolders::existing(const QString &folder, const NewNames &names,
                                          bool foldsCase)
{
    std::vector<bool> found(names.size(), false);
    Folder dir(folder);
    if (!dir.isOpen())
        return found;
    if (names.size() <= kLookupsBeforeReading) {
        // The file system itself answers in its own way of comparing names.
        for (size_t i = 0; i < names.size(); ++i) {
            struct stat info
            {
            };
            found[i] = ::fstatat(dir.fd(), nameToBytes(names[i]).constData(), &info,
                                 AT_SYMLINK_NOFOLLOW) == 0 ||
                       errno != ENOENT;
        }
        return found;
    }
    if (foldsCase) {
        QHash<QString, int> wanted;
        wanted.reserve(qsizetype(names.size()));
        for (size_t i = 0; i < names.size(); ++i)
            wanted.insert(caseFoldKey(names[i]), int(i));
        while (const auto entry = dir.next()) {
            const auto it = wanted.constFind(
                caseFoldKey(nameFromBytes(entry->data(), qsizetype(entry->size()))));
            if (it != wanted.constEnd())
                found[size_t(it.value())] = true;
        }
        return found;
    }
    // Only the hashes of the names' bytes are kept, and each entry of the folder is looked up
    // by its own bytes as the folder is read: no text is made for the entries, and a name's
    // bytes are made again only when an entry shares its hash.
    QByteArray bytes;
    NameTable wanted(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        bytes.resize(0);
        appendNameBytes(bytes, names[i]);
        wanted.insert(NameTable::hashOf(QByteArrayView(bytes)), int(i));
    }
    while (const auto entry = dir.next()) {
        const QByteArrayView name(entry->data(), qsizetype(entry->size()));
        wanted.visit(NameTable::hashOf(name), [&](int i) {
            bytes.resize(0);
            appendNameBytes(bytes, names[size_t(i)]);
            if (name == QByteArrayView(bytes))
                found[size_t(i)] = true;
            return false; // two names of the batch may share these bytes
        });
    }
    return found;
}

namespace {

// One folder of the batch. Its names are looked up in two passes, each with a table of its
// own so that only one is held at a time: first the new names among themselves (the first
// record to take a name claims it), then the claimed names among the records' current names
// (the record that holds one). A table keeps no names, only records, so a name is read from
// its record when two hashes meet.
struct FolderState
{
    QString folder;
    bool folds = false;
    VolumeFormat format = VolumeFormat::Plain;
    qsizetype prefixBytes = 0;
    size_t records = 0;
    std::optional<NameTable> table;
    std::vector<int> lookups; // records whose new name may be an item the batch does not list

    // The name as the folder compares it, and its hash.
    struct Key
    {
        QStringView plain;
        QString folded; // for a folder that folds case
        std::uint32_t hash = 0;
        QStringView text() const { return folded.isNull() ? plain : QStringView(folded); }
    };
    Key keyOf(const QString &name) const
    {
        Key key{name, folds ? caseFoldKey(name) : QString()};
        key.hash = NameTable::hashOf(key.text());
        return key;
    }
    bool sameName(const QString &stored, const Key &key) const
    {
        return folds ? caseFoldKey(stored) == key.text() : QStringView(stored) == key.text();
    }
};

bool renames(const CFile &record)
{
    return record.NewFile != record.OriginalFile;
}

} // namespace

RenameCheckResult checkRenames(std::span<const CFile> records, FolderLookup &folders)
{
    const size_t n = records.size();
    RenameCheckResult result;
    result.problems.reset(n);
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
                const FolderVolume volume = folders.volume(key);
                state.folds = volume.foldsCase;
                state.format = volume.format;
                state.prefixBytes = folderPrefixBytes(key);
                states.push_back(std::move(state));
                found = stateOfFolder.insert(key, int(states.size()) - 1);
            }
            lastFolder = record.Location;
            lastState = found.value();
        }
        stateOf[i] = lastState;
        result.foldsCase[i] = states[size_t(lastState)].folds;
        ++states[size_t(lastState)].records;
    }
    // The usual batch lies in one folder: it needs no folder per record beside its tables.
    if (states.size() == 1)
        stateOf = {};
    auto stateOfRecord = [&](size_t i) -> FolderState & {
        return states[stateOf.empty() ? 0 : size_t(stateOf[i])];
    };
    auto setError = [&](size_t i, QString text) {
        if (!result.problems[i].hasError())
            result.problems.edit(i).error = std::move(text);
    };
    // An error naming another row: kept in English, and in the user's language for the screen.
    auto setRowError = [&](size_t i, const char *text, int row) {
        if (result.problems[i].hasError())
            return;
        RenameProblem &problem = result.problems.edit(i);
        problem.error = QString::fromLatin1(text).arg(row);
        problem.shownError = shownText(text).arg(row);
    };

    // The new names, each claimed by the first record that is to take it.
    for (FolderState &state : states)
        state.table.emplace(state.records);
    for (size_t i = 0; i < n; ++i) {
        const CFile &record = records[i];
        if (!record.methodError.isEmpty()) {
            setError(i, record.methodError);
            continue;
        }
        if (!renames(record))
            continue;
        FolderState &state = stateOfRecord(i);
        const QString &name = record.NewFile;
        if (name.startsWith(QLatin1Char('.')) && !record.OriginalFile.startsWith(QLatin1Char('.')))
            result.problems.edit(i).warning = QString::fromLatin1(QT_TRANSLATE_NOOP(
                "corvane", "The new name starts with \".\": the item will be hidden."));
        if (const Status allowed = checkNewName(name); !allowed) {
            setError(i, allowed.error());
            continue;
        }
        if (const Status allowed = checkVolumeName(state.format, name); !allowed) {
            setError(i, allowed.error());
            continue;
        }
        if (const Status fits = checkNameLength(state.prefixBytes, name); !fits) {
            setError(i, fits.error());
            continue;
        }
        const FolderState::Key key = state.keyOf(name);
        const int claimant = state.table->find(key.hash, [&](int other) {
            return state.sameName(records[size_t(other)].NewFile, key);
        });
        if (claimant >= 0) {
            const CFile &first = records[size_t(claimant)];
            setRowError(i,
                        first.NewFile == name
                            ? QT_TRANSLATE_NOOP("corvane", "Row %1 gets the same new name.")
                            : QT_TRANSLATE_NOOP("corvane",
                                                "Row %1 gets the same new name in another letter "
                                                "case, which this folder does not tell apart."),
                        first.RowLocation);
            continue;
        }
        state.table->insert(key.hash, int(i));
    }

    // Each record's current name, and who waits for it: every record still without an error
    // claimed its new name above.
    for (FolderState &state : states)
        state.table.emplace(state.records);
    for (size_t i = 0; i < n; ++i) {
        FolderState &state = stateOfRecord(i);
        const FolderState::Key key = state.keyOf(records[i].OriginalFile);
        // Of two records with one name, the later one holds it.
        state.table->assign(key.hash, int(i), [&](int other) {
            return state.sameName(records[size_t(other)].OriginalFile, key);
        });
    }
    for (size_t i = 0; i < n; ++i) {
        const CFile &record = records[i];
        if (!renames(record) || result.problems[i].hasError())
            continue;
        FolderState &state = stateOfRecord(i);
        const FolderState::Key key = state.keyOf(record.NewFile);
        const int holder = state.table->find(key.hash, [&](int other) {
            return state.sameName(records[size_t(other)].OriginalFile, key);
        });
        if (holder == int(i))
            continue; // the item's own name in another letter case
        if (holder >= 0) {
            const CFile &other = records[size_t(holder)];
            if (renames(other))
                result.waitsFor[i] = holder;
            else
                setRowError(i, QT_TRANSLATE_NOOP("corvane", "Row %1 keeps this name."),
                            other.RowLocation);
            continue;
        }
        state.lookups.push_back(int(i));
    }

    // The tables are done with before the folders are read for the names no record holds.
    for (FolderState &state : states)
        state.table.reset();
    for (FolderState &state : states) {
        if (state.lookups.empty())
            continue;
        const QString taken = QString::fromLatin1(
            state.folds ? QT_TRANSLATE_NOOP("corvane", "An item of this name already "
                                                       "exists in the folder, which does "
                                                       "not tell letter case apart.")
                        : QT_TRANSLATE_NOOP("corvane", "An item of this name already "
                                                       "exists in the folder."));
        const std::vector<bool> found =
            folders.existing(state.folder, NewNames{records, state.lookups}, state.folds);
        for (size_t k = 0; k < state.lookups.size(); ++k) {
            if (k < found.size() && found[k])
                setError(size_t(state.lookups[k]), taken);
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
                setRowError(size_t(i),
                            QT_TRANSLATE_NOOP(
                                "corvane", "Row %1 cannot be renamed, so this name stays taken."),
                            records[size_t(blocked)].RowLocation);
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
    return shownText(QT_TRANSLATE_NOOP("corvane", "row %1: %2 -> %3: %4"))
        .arg(record.RowLocation)
        .arg(displayName(record.OriginalFile), displayName(record.NewFile), problem);
}

RenameCheckResult checkRenames(std::span<const CFile> records)
{
    SystemFolders folders;
    return checkRenames(records, folders);
}

} // namespace corvane
