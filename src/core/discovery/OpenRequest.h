#pragma once

#include "common/LongRun.h"
#include "common/Messages.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>
#include <vector>

namespace corvane {

class FileGrid;
class FileTypeNames;

// What the user pointed the program at, by arguments or by a drop: which folder to list and
// which rows to tick.
struct OpenRequest
{
    enum class Kind {
        Nothing, // no existing path
        Folder,  // select and list `folder`; with `names`, tick only those rows
        Items,   // the items themselves, each in its own folder (several folders)
    };
    Kind kind = Kind::Nothing;
    QString folder;      // Folder: the folder to list; Items: the folder of the first item
    QStringList names;   // Folder: the names of the files to tick (empty: leave every row ticked)
    QStringList items;   // Items: the full paths, in the order given
    QStringList missing; // given paths that do not exist
};

// One folder is listed; files that share one folder are listed from it with only their rows
// ticked; anything else (files from several folders, several folders) becomes one row per item,
// in the order given. Relative paths are taken from the current folder.
OpenRequest openRequestFor(const QStringList &paths);

// The same as a run the window drives in slices: each path is looked up on the disk, and many
// thousands of them take a while. Cancelled, it asks for nothing.
class OpenRequestRun final : public LongRun
{
public:
    explicit OpenRequestRun(QStringList paths);

    // Looks paths up until the deadline passes (at least one per call) or all are looked up.
    void run(QDeadlineTimer deadline) override;
    bool done() const override { return m_done; }
    int stepsDone() const override { return int(m_next); }
    int stepCount() const override { return int(m_paths.size()); }
    QString messageText() const override { return {}; }
    // The message naming the paths that could not be opened, if any.
    CommandOutcome commandOutcome() const override;
    bool cancellable() const override { return !m_done; }
    void cancel() override { m_cancelled = true; }
    bool cancelled() const { return m_cancelled && m_done; }
    // Complete once done.
    const OpenRequest &request() const { return m_request; }

private:
    struct Found
    {
        QString path;   // absolute and clean
        QString folder; // the folder it lies in
        QString name;
        bool isFolder = false;
    };
    void classify();

    QStringList m_paths;
    qsizetype m_next = 0;
    std::vector<Found> m_found;
    OpenRequest m_request;
    bool m_done = false;
    bool m_cancelled = false;
};

// The message naming the paths that could not be opened; nothing when every path exists.
std::optional<UserMessage> missingPathsMessage(const OpenRequest &request);

// The rows of an Items request as a run the window drives in slices, so that a window opened
// on many thousands of named items stays responsive: the grid is cleared, then gets one ticked
// row per item, in the order given, a slice at a time. An item gone since the request was made
// is left out, not the whole list. Cancelled, it keeps the rows made so far.
// The grid, the request and typeNames must outlive the run.
class RequestedItemsListing final : public LongRun
{
public:
    RequestedItemsListing(FileGrid &grid, const OpenRequest &request, FileTypeNames &typeNames);

    // Makes rows until the deadline passes (at least one item per call) or every item is done.
    void run(QDeadlineTimer deadline) override;
    bool done() const override { return m_done; }
    int stepsDone() const override { return int(m_next); }
    int stepCount() const override { return int(m_request.items.size()); }
    // Nothing while rows are made; "Done" at the end.
    QString messageText() const override;
    // The "Files" panel's count text, as a listing reports it: "2 file(s) found".
    QString filesText() const;
    CommandOutcome commandOutcome() const override;
    bool cancellable() const override { return !m_done; }
    void cancel() override { m_cancelled = true; }

private:
    FileGrid &m_grid;
    const OpenRequest &m_request;
    FileTypeNames &m_typeNames;
    size_t m_next = 0;
    bool m_started = false;
    bool m_done = false;
    bool m_cancelled = false;
};

// The same run to its end; returns its "Files" panel text.
QString listRequestedItems(FileGrid &grid, const OpenRequest &request, FileTypeNames &typeNames);

// Ticks the rows of `folder` whose names are given and unticks every other row. Returns how
// many rows were ticked.
int tickOnly(FileGrid &grid, const QString &folder, const QStringList &names);

} // namespace corvane
