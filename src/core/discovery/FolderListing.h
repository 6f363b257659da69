#pragma once

#include "common/LongRun.h"
#include "common/Status.h"
#include "common/Translations.h"
#include "discovery/DirectoryReader.h"
#include "discovery/FileGrid.h"
#include "discovery/FilterPatterns.h"
#include "discovery/FolderPictures.h"
#include "discovery/FoundExtensions.h"
#include "discovery/ListingValues.h"

#include <QDeadlineTimer>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace corvane {

class FileTypeNames;

// The search area as the window holds it when a listing starts.
struct SearchOptions
{
    QString folder;                 // CurrentFolder
    bool listFolders = false;       // optSearchFolders; otherwise optSearchFiles
    bool includeSubfolders = false; // chkSearchIncSubFlder
    bool recurseAllowed = false;    // true after the search button, false after a tree selection
    bool showHidden = false;        // chkShowHidden: names starting with "."
    QString filterText;             // the text of cmbFilterPattern
    bool clearGrid = true;
    // Size, Type and Modified of file rows. A caller that only renames (the command line's
    // preview and apply) leaves them empty and saves a stat and the type lookup per file.
    bool fileDetails = true;
};

// Texts of the search area's controls.
inline QString searchCaption()
{
    return shownText(QT_TRANSLATE_NOOP("corvane", "&Search"));
}
inline QString cancelCaption()
{
    return shownText(QT_TRANSLATE_NOOP("corvane", "&Cancel"));
}
inline QString showHiddenCaption(bool listFolders)
{
    return listFolders ? shownText(QT_TRANSLATE_NOOP("corvane", "Show Hidden Folders"))
                       : shownText(QT_TRANSLATE_NOOP("corvane", "Show Hidden Files"));
}

// One listing of a folder into the grid, files or folders, with its subfolder tree when
// recursion is allowed and "Include Subfolder" is ticked. The front end drives it in slices, so
// the window stays responsive and the "&Cancel" click gets through:
//
//     FolderListing job(options, grid, &typeNames); // typeNames: one for the whole run
//     while (!job.done()) {
//         job.run(QDeadlineTimer(50));
//         show job.messageText() in the "Message" panel and job.filesText() in "Files";
//         let window events run; a click on "&Cancel" calls job.cancel();
//     }
//     clear the filter box's list and text, and fill it with job.filterList();
//
// The search button sets recurseAllowed, reads cancelCaption() while the job runs and afterwards
// puts back the filter text it had; a tree selection clears recurseAllowed and afterwards
// selects the filter list's first entry, "*.*". Refresh lists with the recurseAllowed of the
// last of the two. Run one job at a time: a new request cancels the running job and starts once
// it has returned.
//
// A slice returns soon after its deadline, also in the middle of one big folder. Rows are
// appended in the file system's order: in files mode a folder's files before those of its
// subfolders, each subfolder's tree complete before the next; in folders mode each folder's row
// followed at once by the rows of its own subfolders. New rows stay unticked until their folder
// is done; each finished folder ticks every row and updates the texts. Hidden subfolders are
// descended in files mode whatever showHidden says; links to folders are listed but never
// descended, so a link cannot lead the listing round in a circle.
//
// cancel(): no further folder is opened; each folder still open finishes its own loop (its
// files, or the rows of its remaining subfolders), then reports, so the grid keeps the rows found
// so far, all ticked, with the count and "Done".
//
// A folder that cannot be read ends its own part silently and its parent goes on; when the
// folder itself fails, status() says why, the grid has been cleared and the "Message" text
// still reads "Searching ...".
class FolderListing final : public LongRun
{
public:
    // A listing into grid.
    FolderListing(SearchOptions options, FileGrid &grid, FileTypeNames *typeNames = nullptr);
    // A listing into the grid passed to run.
    explicit FolderListing(SearchOptions options, FileTypeNames *typeNames = nullptr);
    ~FolderListing() override;
    FolderListing(const FolderListing &) = delete;
    FolderListing &operator=(const FolderListing &) = delete;

    bool done() const override { return m_finished; }
    // Lists until the deadline passes or the listing ends.
    void run(QDeadlineTimer deadline) override;
    // The same into grid, which must be the same every time.
    void run(FileGrid &grid, QDeadlineTimer deadline);
    void runToEnd(FileGrid &grid) { run(grid, QDeadlineTimer(QDeadlineTimer::Forever)); }
    using LongRun::runToEnd;
    bool cancellable() const override { return true; }
    void cancel() override { m_cancelRequested = true; }
    // A listing cannot tell how many entries lie ahead; the "Files" panel counts its rows.
    int stepsDone() const override { return 0; }
    int stepCount() const override { return 0; }

    // The texts of the status bar's "Message" and "Files" panels; an empty text leaves the
    // panel as it is.
    QString messageText() const override { return m_message; }
    CommandOutcome commandOutcome() const override;
    const QString &filesText() const { return m_filesText; }
    // Once done: "*.*" and one "*.ext" per extension met, in order of first appearance.
    QStringList filterList() const { return m_found.filterList(); }
    const Status &status() const { return m_status; }

private:
    struct Frame;
    struct Slice;

    void start(FileGrid &grid);
    bool open(const QString &path, const QString &location);
    void step(Slice &slice);
    bool readEntry(Frame &frame, DirectoryEntry &entry);
    void ListFiles(Frame &frame, Slice &slice);
    void ListFolders(Frame &frame, Slice &slice);
    void report(Slice &slice);
    void handOver(FileGrid &grid, Slice &slice);
    void addFileRow(const Frame &frame, const DirectoryEntry &entry, Slice &slice);
    void addFolderRow(const Frame &frame, const DirectoryEntry &entry, const QString &path,
                      Slice &slice);
    bool recurses() const { return m_options.recurseAllowed && m_options.includeSubfolders; }

    SearchOptions m_options;
    FileGrid *m_grid = nullptr;
    std::unique_ptr<FileTypeNames> m_ownTypeNames;
    FileTypeNames *m_typeNames;
    FilterPatternList m_filter;
    SharedExtensions m_extensions;
    QString m_folderType; // the Type of every folder row, looked up at the first
    FolderPictures m_pictures;
    FoundExtensions m_found;

    std::vector<Frame> m_stack;
    bool m_started = false;
    bool m_finished = false;
    bool m_cancelRequested = false;
    QString m_message;
    QString m_filesText;
    Status m_status;
};

} // namespace corvane
