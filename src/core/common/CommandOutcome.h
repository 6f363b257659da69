#pragma once

#include "common/Messages.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace corvane {

// How a command ended (a preview, Apply, Undo, the undo of a batch of the history, Set Tag, a
// listing), in one shape for every front end: the window shows any of them one way, the command
// line turns any of them into its output and exit status.
struct CommandOutcome
{
    // False when the command was not allowed: nothing was touched.
    bool ran = true;
    // Texts for the status bar's "Message" panel, in the order they are set, and the "Files"
    // panel's text (empty: left as it is).
    QStringList statusTexts;
    QString filesText;
    // A message box to show: why the command was refused, or why it stopped.
    std::optional<UserMessage> message;
    // The rename log the run wrote, and whether to show it at once (ShowRenameLog).
    QString logText;
    bool showLog = false;
    // The listed folder is to be listed again before anything else is done with it.
    bool relist = false;
    // A folder whose items the command changed behind the grid's back (the undo of a batch of
    // the history): a listing that touches it may show names that are gone.
    QString changedFolder;
    // The objectName of the field that gets the keyboard focus, when one should.
    QString focusField;
    // The batch of the history that keeps what the command did; empty when none does.
    QString batchId;
    // Items the command tried and could not do (renames, files, undos).
    int failedCount = 0;
    // Why the record of the batch (a journal, the history) could not be completed, if it could
    // not: what was done is not all on record.
    QString recordError;
};

} // namespace corvane
