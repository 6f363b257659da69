#pragma once

#include "common/Clock.h"
#include "common/LongRun.h"
#include "common/Status.h"
#include "engine/CFile.h"
#include "engine/RenameOrder.h"
#include "execution/ExecutionOutcome.h"
#include "execution/FolderIndex.h"
#include "execution/FolderLock.h"
#include "execution/RenameJournal.h"
#include "execution/RenameLog.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace corvane {

class CFiles;
class FileGrid;
class RenameSession;
struct MethodParameters;
struct ProgramSettings;

// Apply as a job the front end drives in slices, so that a window stays responsive and shows
// its progress over many files:
//
//     ApplyRun run(session, grid, parameters, settings, clock);
//     while (!run.done()) {
//         run.run(QDeadlineTimer(50));
//         show run.messageText() in the "Message" panel, run.renamesDone() of run.renameCount();
//         let the window repaint, taking no input that could change the rows or the session;
//     }
//     show run.outcome(): its statusTexts in order, its message, its log when showLog is set.
//
// Renames that wait on each other are made in an order that frees each name before its turn
// (see orderRenames); the rows, the log and the results still follow the records' order.
// A slice ends only between two renames, so the renames, the rows' texts and colours, the
// records left for Undo, the log and the session's state are those of one uninterrupted Apply.
// Everything passed in must outlive the run.
class ApplyRun final : public LongRun
{
public:
    // The Apply command. While Apply is disabled the run is done at once and outcome().ran is
    // false; when the grid changed since the preview it is refused with a message. A run that
    // reaches its end moves the session to its applied state. The log and the batch's record
    // hold the parameters of the session's last preview (parameters is not read).
    ApplyRun(RenameSession &session, FileGrid &grid, const MethodParameters &parameters,
             const ProgramSettings &settings, const Clock &clock);
    // The renames alone, over records that match the grid's rows, without the checks and the
    // button states around them.
    ApplyRun(CFiles &renameRecords, FileGrid &grid, const MethodParameters &parameters,
             const ProgramSettings &settings, const Clock &clock);
    ~ApplyRun();
    ApplyRun(const ApplyRun &) = delete;
    ApplyRun &operator=(const ApplyRun &) = delete;

    // Writes the batch's plan and every outcome through writer (a journal, the history), the
    // plan before the first rename; header gives the batch's ID, source and folder. A plan that
    // cannot be written stops the run before anything is renamed. Call before the first run().
    void recordIn(RenameJournal::Writer &writer, BatchHeader header);

    // Waits for the lock of this folder before anything is written or renamed, and holds it
    // until the run ends, so that another Apply or Set Tag on the folder does not interleave with
    // it; meanwhile messageText() says so. Call before the first run().
    void lockFolder(const QString &folder) { m_lock.emplace(folder); }

    // Renames until the deadline passes (at least one record per call) or the run ends.
    void run(QDeadlineTimer deadline) override;

    bool done() const override { return m_done; }
    // Ends the run after the renames made so far, as if they had been all: the log, the
    // summary and the records left for Undo cover exactly those. For an interrupt.
    void finishEarly();
    // Renames made or tried so far, of all there are (a rename through a temporary name is two).
    int renamesDone() const { return static_cast<int>(m_next); }
    int renameCount() const { return static_cast<int>(m_steps.size()); }
    int stepsDone() const override { return renamesDone(); }
    int stepCount() const override { return renameCount(); }
    // The "Message" panel's text as it stands: "Renaming Files..." while renaming, then the
    // summary.
    QString messageText() const override;
    // Complete once done.
    const ApplyOutcome &outcome() const { return m_outcome; }
    ApplyOutcome takeOutcome() { return std::move(m_outcome); }
    // With the batch of the history it was recorded in (recordIn), when it ran.
    CommandOutcome commandOutcome() const override;

private:
    struct Result
    {
        enum class State : quint8 { Pending, Renamed, Failed } state = State::Pending;
        QString folder; // at the moment of the rename
        QString oldPath;
        QString newPath;
        QString error;
        QString temporaryName; // while the item is on its way through one
        QString planError;     // what the check found: the record is failed, never tried
    };

    void start();
    // The records as the plan's items, without their identities yet.
    std::vector<RenameJournal::Step> plannedItems() const;
    // The batch's header and plan, each item with its identity found, written and synced.
    Status writePlan(std::vector<RenameJournal::Step> items) const;
    Status makeStep(const PlannedStep &step);
    // Renames the record's item from one name to another in its folder as it stands now; on
    // success the rows and records inside it follow, and the step is kept for Undo.
    // Restored: the item goes back to its own name, which may hold what a new name may not.
    enum class NameGiven { New, Restored };
    Status renameStep(int i, const QString &from, const QString &to, CFile::Step kind,
                      NameGiven given = NameGiven::New);
    void succeeded(int i);
    void failed(int i, const QString &error);
    void showFailedCompanions();
    // The row that lists the item at path, if any, found once (0 for none).
    int listedRow(const QString &path);
    void finishHalfway();
    void stop(const QString &description);
    void finish();
    void tally();
    void keepSurvivors();
    void closeRecord(bool completed);

    RenameSession *m_session = nullptr;
    CFiles &m_renameRecords;
    FileGrid &m_grid;
    const MethodParameters &m_parameters;
    const ProgramSettings &m_settings;
    const Clock &m_clock;

    ApplyOutcome m_outcome;
    std::optional<RenameLog> m_log;
    std::vector<CFile> m_records;
    // What the records lacked, in English for the log and in the user's language for the screen.
    QString m_missingSummary;
    QString m_shownMissingSummary;
    bool m_onlyFolders = true; // every row counted lists a folder
    std::vector<Result> m_results;
    std::vector<PlannedStep> m_steps;
    // The renames as they were made, in that order: what Undo takes back, newest first.
    struct Made
    {
        int record = 0;
        CFile step;
    };
    std::vector<Made> m_made;
    // When a folder is renamed, the rows and the records of the items inside it follow it.
    FolderIndex m_rowFolders;
    FolderIndex m_recordFolders;
    std::optional<QHash<QString, int>> m_rowOfPath;
    RenameJournal::Writer *m_writer = nullptr;
    std::optional<FolderLock> m_lock;
    BatchHeader m_header;
    size_t m_next = 0;
    bool m_interrupted = false;
    bool m_started = false;
    bool m_done = false;
};

} // namespace corvane
