#include "discovery/FolderListing.h"

#include "common/Translations.h"
#include "discovery/FileTypeNames.h"
#include "files/ItemPath.h"

#include <QDir>
#include <QFileInfo>

namespace corvane {

struct FolderListing::Frame
{
    QString location; // the folder's path, without a trailing "/" unless it is the root
    std::unique_ptr<DirectoryReader> reader; // while the folder's entries are being read
    std::vector<DirectoryEntry> subfolders;  // in the order read; names only in files mode
    size_t next = 0;
};

// What one run() collects before handing it to the grid in one go.
struct FolderListing::Slice
{
    std::vector<GridRow> rows;
    qsizetype rowsBefore = 0;    // data rows the grid had when the slice began
    qsizetype reportedRows = -1; // rows of this slice that a finished folder has ticked
};

namespace {

QString locationOf(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

bool isHidden(const QString &name)
{
    return name.startsWith(QLatin1Char('.'));
}

// How many entries are handled between two looks at the clock.
constexpr int kEntriesPerClockCheck = 32;
// How many rows a slice gathers at most before it hands them to the grid.
constexpr size_t kRowsPerHandOver = 4096;

} // namespace

FolderListing::FolderListing(SearchOptions options, FileTypeNames *typeNames)
    : m_options(std::move(options)), m_typeNames(typeNames), m_filter(m_options.filterText)
{
    if (!m_typeNames && !m_options.listFolders && m_options.fileDetails) {
        m_ownTypeNames = std::make_unique<FileTypeNames>();
        m_typeNames = m_ownTypeNames.get();
    }
}

FolderListing::FolderListing(SearchOptions options, FileGrid &grid, FileTypeNames *typeNames)
    : FolderListing(std::move(options), typeNames)
{
    m_grid = &grid;
}

FolderListing::~FolderListing() = default;

void FolderListing::start(FileGrid &grid)
{
    m_started = true;
    if (m_options.clearGrid)
        grid.clear();
    if (!open(m_options.folder, locationOf(m_options.folder)))
        m_finished = true;
}

bool FolderListing::open(const QString &path, const QString &location)
{
    m_message = QStringLiteral("Searching ") + path;
    auto reader = std::make_unique<DirectoryReader>(
        location,
        m_options.listFolders ? DirectoryReader::Want::Folders : DirectoryReader::Want::Files,
        m_options.fileDetails);
    if (!reader->status().ok()) {
        if (m_stack.empty())
            m_status = reader->status();
        return false;
    }
    Frame frame;
    frame.location = location;
    frame.reader = std::move(reader);
    m_stack.push_back(std::move(frame));
    return true;
}

CommandOutcome FolderListing::commandOutcome() const
{
    CommandOutcome outcome;
    outcome.ran = m_status.ok();
    if (!m_message.isEmpty())
        outcome.statusTexts = {m_message};
    outcome.filesText = m_filesText;
    return outcome;
}

void FolderListing::run(FileGrid &grid, QDeadlineTimer deadline)
{
    m_grid = &grid;
    run(deadline);
}

void FolderListing::run(QDeadlineTimer deadline)
{
    if (m_finished)
        return;
    if (!m_grid) {
        // No grid to list into: nothing to do.
        m_finished = true;
        return;
    }
    FileGrid &grid = *m_grid;
    if (!m_started)
        start(grid);

    Slice slice;
    slice.rowsBefore = grid.rows();
    int untilClockCheck = kEntriesPerClockCheck;
    while (!m_stack.empty()) {
        if (--untilClockCheck == 0) {
            if (deadline.hasExpired())
                break;
            untilClockCheck = kEntriesPerClockCheck;
        }
        step(slice);
        // A slice without a deadline lists a whole folder: its rows go to the grid in parts,
        // so that they are never held twice.
        if (slice.rows.size() >= kRowsPerHandOver)
            handOver(grid, slice);
    }
    handOver(grid, slice);
    if (m_stack.empty())
        m_finished = true;
}

void FolderListing::handOver(FileGrid &grid, Slice &slice)
{
    if (slice.reportedRows >= 0) {
        grid.setAllChecks(GridRow::Check::Checked);
        for (qsizetype i = 0; i < slice.reportedRows; ++i)
            slice.rows[size_t(i)].check = GridRow::Check::Checked;
    }
    grid.appendRows(std::move(slice.rows));
    slice.rows.clear();
    slice.rowsBefore = grid.rows();
    slice.reportedRows = -1;
}

void FolderListing::step(Slice &slice)
{
    Frame &frame = m_stack.back();
    if (m_options.listFolders)
        ListFolders(frame, slice);
    else
        ListFiles(frame, slice);
}

bool FolderListing::readEntry(Frame &frame, DirectoryEntry &entry)
{
    switch (frame.reader->next(entry)) {
    case DirectoryReader::Result::Entry:
        return true;
    case DirectoryReader::Result::End:
        frame.reader.reset();
        return false;
    case DirectoryReader::Result::Failed:
        break;
    }
    // An unreadable folder ends its own part silently; its parent goes on.
    if (m_stack.size() == 1)
        m_status = frame.reader->status();
    m_stack.pop_back();
    return false;
}

// One step of a folder's part of a files listing: its files first, then its subfolders' trees.
void FolderListing::ListFiles(Frame &frame, Slice &slice)
{
    if (frame.reader) {
        DirectoryEntry entry;
        if (!readEntry(frame, entry))
            return;
        if (entry.isFolder) {
            // Hidden folders are descended too: only hidden files are left out.
            if (recurses() && !entry.isLink)
                frame.subfolders.push_back(std::move(entry));
            return;
        }
        if ((isHidden(entry.name) && !m_options.showHidden) || !m_filter.matches(entry.name))
            return;
        addFileRow(frame, entry, slice);
        return;
    }
    if (frame.next == frame.subfolders.size()) {
        report(slice);
        m_stack.pop_back();
        return;
    }
    const QString path = itemPath(frame.location, frame.subfolders[frame.next++].name);
    if (!m_cancelRequested)
        open(path, path); // frame is not used after this: the stack may grow
}

// One step of a folder's part of a folders listing: each subfolder's row, then its own tree.
void FolderListing::ListFolders(Frame &frame, Slice &slice)
{
    if (frame.reader) {
        DirectoryEntry entry;
        if (readEntry(frame, entry))
            frame.subfolders.push_back(std::move(entry));
        return;
    }
    if (frame.next == frame.subfolders.size()) {
        report(slice);
        m_stack.pop_back();
        return;
    }
    const DirectoryEntry &sub = frame.subfolders[frame.next++];
    // A hidden folder is left out together with its tree.
    if (isHidden(sub.name) && !m_options.showHidden)
        return;
    const QString path = itemPath(frame.location, sub.name);
    if (m_filter.matches(sub.name))
        addFolderRow(frame, sub, path, slice);
    // The tree is descended also when the folder itself does not match the filter.
    if (recurses() && !sub.isLink && !m_cancelRequested)
        open(path, path);
}

void FolderListing::report(Slice &slice)
{
    const qsizetype rows = slice.rowsBefore + qsizetype(slice.rows.size());
    if (rows > 0) {
        const QString what = m_options.listFolders
                                 ? shownText(QT_TRANSLATE_NOOP("corvane", " folder(s) found"))
                                 : shownText(QT_TRANSLATE_NOOP("corvane", " file(s) found"));
        m_filesText = QString::number(rows) + what;
        slice.reportedRows = qsizetype(slice.rows.size());
    } else {
        m_filesText = m_options.listFolders
                          ? shownText(QT_TRANSLATE_NOOP("corvane", "No folder found"))
                          : shownText(QT_TRANSLATE_NOOP("corvane", "No file found"));
    }
    m_message = shownText(QT_TRANSLATE_NOOP("corvane", "Done"));
}

void FolderListing::addFileRow(const Frame &frame, const DirectoryEntry &entry, Slice &slice)
{
    GridRow &row = slice.rows.emplace_back();
    row.fileName = entry.name;
    bool newExtension = false;
    row.extension = m_extensions.of(entry.name, &newExtension);
    if (m_options.fileDetails) {
        // The Size and Modified texts are made by the grid when shown.
        row.sizeBytes = entry.size;
        row.setType(m_typeNames->describe(entry.name));
        row.modifiedKnown = true;
        row.modifiedKey = entry.modified;
        row.modifiedNanoseconds = entry.modifiedNanoseconds;
    }
    row.location = frame.location;
    if (newExtension)
        m_found.AddFoundExtension(row.extension);
}

void FolderListing::addFolderRow(const Frame &frame, const DirectoryEntry &entry,
                                 const QString &path, Slice &slice)
{
    GridRow &row = slice.rows.emplace_back();
    row.fileName = entry.name;
    row.picture = m_pictures.pictureFor(path, entry.name);
    if (m_folderType.isNull())
        m_folderType = FileTypeNames::folderType();
    row.setType(m_folderType);
    bool newExtension = false;
    row.extension = m_extensions.of(entry.name, &newExtension);
    row.modifiedKnown = true;
    row.modifiedKey = entry.modified;
    row.modifiedNanoseconds = entry.modifiedNanoseconds;
    row.location = frame.location;
    if (newExtension)
        m_found.AddFoundExtension(row.extension);
}

} // namespace corvane
