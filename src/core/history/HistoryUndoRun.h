#pragma once

#include "common/LongRun.h"
#include "history/HistoryUndo.h"

namespace corvane {

// The undo of one batch of the history as a run the window drives, with the Undo button's
// texts in the "Message" panel: "Undoing Rename Files..." and then the summary.
class HistoryUndoRun final : public LongRun
{
public:
    explicit HistoryUndoRun(QString id, QString historyFolder = History::folder());

    void run(QDeadlineTimer deadline) override;
    bool done() const override { return m_done; }
    int stepsDone() const override { return m_done ? 1 : 0; }
    int stepCount() const override { return 1; }
    QString messageText() const override;

    const History::UndoResult &result() const { return m_result; }
    // "3 file(s) renamed successfully. Unable to rename 1 file(s)", as the Undo button says it.
    QString summary() const;

private:
    QString m_id;
    QString m_folder;
    History::UndoResult m_result;
    bool m_done = false;
};

} // namespace corvane
