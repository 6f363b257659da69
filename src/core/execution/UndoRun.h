#pragma once

#include "common/LongRun.h"
#include "execution/ExecutionOutcome.h"
#include "execution/FolderIndex.h"
#include "execution/FolderLock.h"
#include "execution/RenameLog.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace corvane {

class CFiles;
class Clock;
class FileGrid;
class RenameSession;
struct ProgramSettings;

// Undo as a job the front end drives in slices, in the same way as ApplyRun:
//
//     UndoRun run(session, grid, settings);
//     while (!run.done()) {
//         run.run(QDeadlineTimer(50));
//         show run.messageText() and run.renamesDone() of run.renameCount(); repaint;
//     }
//     show run.outcome(): its statusTexts in order and its message.
//
// A slice ends only between two renames back, so every text, colour and state is that of one
// uninterrupted Undo. Everything passed in must outlive the run.
class UndoRun final : public LongRun
{
public:
    // The Undo command: done at once, with outcome().ran false, while Undo is disabled. A run
    // that reaches its end disables Undo.
    // With a clock, the run also writes a rename log of what it did (outcome().logText).
    UndoRun(RenameSession &session, FileGrid &grid, const ProgramSettings &settings,
            const Clock *clock = nullptr);
    // The renames back alone, without the check and the button state around them.
    UndoRun(CFiles &records, FileGrid &grid, const ProgramSettings &settings);
    ~UndoRun();
    UndoRun(const UndoRun &) = delete;
    UndoRun &operator=(const UndoRun &) = delete;

    // Waits, as Apply does, for another Apply or Set Tag in the folder before it renames back.
    void lockFolder(const QString &folder) { m_lock.emplace(folder); }
    // Renames back until the deadline passes (at least one record per call) or the run ends.
    void run(QDeadlineTimer deadline) override;

    bool done() const override { return m_done; }
    int renamesDone() const { return m_count - m_next; }
    int renameCount() const { return m_count; }
    int stepsDone() const override { return renamesDone(); }
    int stepCount() const override { return renameCount(); }
    // "Undoing Rename Files..." while renaming, then the summary; while waiting for the folder,
    // the lock's text.
    QString messageText() const override;
    const ExecutionOutcome &outcome() const { return m_outcome; }
    ExecutionOutcome takeOutcome() { return std::move(m_outcome); }
    CommandOutcome commandOutcome() const override { return commandOutcomeOf(m_outcome); }

private:
    void start();
    void undoRecord(qint32 i);
    void finish();

    RenameSession *m_session = nullptr;
    CFiles &m_records;
    FileGrid &m_grid;
    const ProgramSettings &m_settings;

    const Clock *m_clock = nullptr;
    std::optional<RenameLog> m_log;
    std::optional<FolderLock> m_lock;
    ExecutionOutcome m_outcome;
    // The grid may have been listed again since the Apply: rows are found by path, not number.
    QHash<QString, int> m_rowOfPath;
    FolderIndex m_rowFolders;
    FolderIndex m_recordFolders;
    qint32 m_count = 0;
    // The next record to rename back: newest first, so a chain of renames comes apart in the
    // order it was made.
    qint32 m_next = 0;
    bool m_onlyFolders = true; // every row counted lists a folder
    bool m_started = false;
    bool m_done = false;
};

} // namespace corvane
