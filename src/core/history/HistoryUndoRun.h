#pragma once

#include "common/LongRun.h"
#include "history/HistoryUndo.h"

namespace corvane {

// The undo of one batch of the history as a run the window drives, with the Undo button's
// texts in the "Message" panel: "Undoing Rename Files..." and then the summary; for a Set Tag
// batch "Undoing Set Tag information..." and "2 file(s) restored successfully."; while another
// Apply or Set Tag works in the batch's folder, the text that says the undo waits for it.
class HistoryUndoRun final : public LongRun
{
public:
    explicit HistoryUndoRun(const QString &id, const QString &historyFolder = History::folder());
    // The undo of a journal the user kept (apply --journal).
    explicit HistoryUndoRun(const History::BatchUndo::Journal &journal,
                            const QString &historyFolder = History::folder());

    void run(QDeadlineTimer deadline) override { m_undo.run(deadline); }
    bool done() const override { return m_undo.done(); }
    int stepsDone() const override { return m_undo.stepsDone(); }
    int stepCount() const override { return m_undo.stepCount(); }
    QString messageText() const override;
    // The summary, and the batch's folder as changed behind the grid's back.
    CommandOutcome commandOutcome() const override;

    // Asked once, before the undo renames anything back, about the items that only their
    // inode number may tell.
    void askUncertain(RenameJournal::UncertainQuestion ask) { m_undo.askUncertain(std::move(ask)); }
    // For a front end that may block: see History::BatchUndo::waitForFolder.
    void waitForFolder(const std::function<void(const QString &text)> &waiting)
    {
        m_undo.waitForFolder(waiting);
    }
    // Ends the undo between two items; see History::BatchUndo::finishEarly.
    void finishEarly() { m_undo.finishEarly(); }
    const History::UndoResult &result() const { return m_undo.result(); }
    // "3 file(s) renamed successfully. Unable to rename 1 file(s)", as the Undo button says it.
    QString summary() const;

private:
    bool undoesTags() const;

    History::BatchUndo m_undo;
};

} // namespace corvane
