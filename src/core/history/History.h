#pragma once

#include "common/LongRun.h"
#include "common/Status.h"
#include "execution/BatchFile.h"
#include "execution/RenameJournal.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace corvane {

struct ProgramSettings;

// The user's history: every apply and every tag write is a batch, one record file each, in
// "history" below the state folder. Files are only ever created and appended to, so a crash
// leaves at worst one batch whose end is missing, which reads as interrupted.
namespace History {

QString folder(); // <state folder>/history

struct NewBatch
{
    QString id;
    std::unique_ptr<BatchFile> file;
    Status status;
};
// A new, empty batch record in the history folder (created when missing), after the oldest
// batches beyond the settings' bounds are dropped.
NewBatch create(const QDateTime &time, const ProgramSettings &settings,
                const QString &historyFolder = folder());
// Removes a new batch's record again when nothing was written to it (the command did not run).
void discardUnused(NewBatch &batch);

// What the list of batches shows of one.
struct Summary
{
    QString id;
    QString path;
    BatchHeader header;
    qint64 items = 0; // items done (renamed, or tags written)
    qint64 planned = 0;
    QString state; // "done", "interrupted", "running", "undone", "partly undone"
};

struct Listing
{
    std::vector<Summary> batches; // newest first
    QStringList damaged;          // one message per batch record that cannot be read
    Status status;                // the history folder is not to be trusted (nothing listed)
};
// Whether the history folder (and the state folder that holds it) may be acted on: see
// checkPrivateFolder.
Status checkFolder(const QString &historyFolder = folder());

// The batches, newest first; limit 0 lists all. An empty record that no process writes (one
// created and never begun) is removed, not listed.
Listing list(int limit = 0, const QString &historyFolder = folder());

// The same listing as a run a window drives in slices, a batch record at a time, so that it
// stays responsive over a long history. Cancelled (the window closes), it keeps the batches read
// so far.
class ListingRun final : public LongRun
{
public:
    explicit ListingRun(int limit = 0, const QString &historyFolder = folder());

    // Reads records until the deadline passes (at least one per call) or the listing is done.
    void run(QDeadlineTimer deadline) override;
    bool done() const override;
    int stepsDone() const override { return int(m_next); }
    int stepCount() const override { return int(m_names.size()); }
    QString messageText() const override { return {}; }
    CommandOutcome commandOutcome() const override;
    bool cancellable() const override { return !done(); }
    void cancel() override { m_cancelled = true; }
    // Complete once done.
    const Listing &listing() const { return m_listing; }
    Listing takeListing() { return std::move(m_listing); }

private:
    void read(const QString &name);

    int m_limit;
    QString m_folder;
    QStringList m_names; // newest first
    qsizetype m_next = 0;
    Listing m_listing;
    bool m_cancelled = false;
};

// The record file of a batch; empty when there is none.
QString pathOf(const QString &id, const QString &historyFolder = folder());

// Drops the oldest batches while there are more than maxSizeBytes of them, and every batch
// older than maxAgeDays; a running batch is never dropped.
void prune(int maxAgeDays, qint64 maxSizeBytes, const QDateTime &now,
           const QString &historyFolder = folder());

QString kindText(const QString &kind); // "rename" or "tags"
// What a batch did ("Steps (General, Date)", "ID3V2: Title, Artist"), kept in English in its
// record, in the user's language for the history window.
QString shownWhat(const QString &kind, const QString &what);
// A batch's time as the history window lists it, to the second, in local time:
// "2027-01-02 14:03:07" (the minutes begin as an undo's messages name a batch).
QString timeText(const QDateTime &time);

// Why an apply is not started when the history cannot keep it: "The history cannot keep this
// apply: WHY".
QString cannotKeepText(const Status &why);
// What the window asks then, and the button that applies all the same.
QString applyWithoutQuestion(const Status &why);
QString applyWithoutButton(); // "&Apply without a history"

// Whether undoing a batch of this folder may have changed what a listing of listed shows: the
// same folder, or one inside the other.
bool touchesFolder(const QString &batchFolder, const QString &listed);
// The message an undo of a batch leaves in the status bar over the listing of listed: as it
// stands for the listed folder, and naming the batch's folder when that is another one, so the
// counts are not read as the listing's ("In /home/me/Other: 2 file(s) restored.").
QString undoneMessageOver(const QString &message, const QString &batchFolder,
                          const QString &listed);

} // namespace History

} // namespace corvane
