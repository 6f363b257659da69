#pragma once

#include "common/CommandOutcome.h"
#include "common/Messages.h"
#include "common/Status.h"
#include "common/Translations.h"
#include "execution/RenameJournal.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace corvane {

// What Apply or Undo did, for the front end to show.
struct ExecutionOutcome
{
    // False when the command was not allowed: nothing was touched.
    bool ran = false;
    qint32 RenamedCount = 0;
    qint32 FailedCount = 0;
    QString summary;
    // Texts for the status bar's "Message" panel, in the order they are set.
    QStringList statusTexts;
    // A message box to show: why the command was refused, or why it stopped.
    std::optional<UserMessage> message;
    // The rename log of a run that reached its end (an Undo's only when it was given a clock).
    QString logText;
};

// What every front end shows of an Apply or an Undo.
CommandOutcome commandOutcomeOf(const ExecutionOutcome &outcome);

// One record that Apply tried: where, what, and how it went.
struct RenameResult
{
    qint32 row = 0; // the grid row at preview time
    QString folder; // the folder the rename happened in, at that moment
    QString originalName;
    QString newName;
    Status status; // the system's description when the rename failed
};

struct ApplyOutcome : ExecutionOutcome
{
    // Every record tried, in the order tried: for machine output, which reports each row.
    std::vector<RenameResult> results;
    // ShowRenameLog is on: show logText in the log window. Otherwise the log is dropped.
    bool showLog = false;
    // The renames that succeeded, in the order they were made, each in the folder it
    // happened in at that moment: what a later undo from a journal needs.
    std::vector<JournalEntry> renames;
    // Why the record of the batch (journal, history) could not be completed, if it could not.
    QString recordError;
    // The plan could not be written: nothing was renamed.
    bool planUnwritten = false;
};

// What a count counts. The rename log always counts files, as its readers expect; the status
// bar says folders when only folders were renamed.
enum class CountedItems { Files, Folders };

// "3 file(s) renamed successfully. Unable to rename 1 file(s)"; a lone failure count keeps
// its leading space.
QString renameSummary(qint32 renamedCount, qint32 failedCount,
                      CountedItems items = CountedItems::Files,
                      TextLanguage language = TextLanguage::English);
// What an undo of renames put back, in the log's style: "3 file(s) restored.", then " Unable to
// restore 1 file(s)" when some failed. When none came back but some were tried:
// "Nothing was undone: 3 items are not where the batch left them." and, when a later batch
// moved them (laterBatch: its time as the history shows it), " Undo the later batch
// 2027-01-02 14:03 first." Empty when nothing was tried.
QString undoSummary(qint32 restoredCount, qint32 failedCount, const QString &laterBatch = {},
                    CountedItems items = CountedItems::Files,
                    TextLanguage language = TextLanguage::English);
// The same summary for another kind of work: "3 file(s) <done> successfully. Unable to <doing>
// 1 file(s)" ("restored", "restore" for tags put back).
QString countSummary(qint32 doneCount, qint32 failedCount, QLatin1StringView done,
                     QLatin1StringView doing, CountedItems items = CountedItems::Files,
                     TextLanguage language = TextLanguage::English);

} // namespace corvane
