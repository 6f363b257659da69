#pragma once

#include "common/Status.h"
#include "execution/BatchFile.h"
#include "execution/ItemIdentity.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace corvane {

// One rename that succeeded: the folder it happened in (at that moment) and both names.
struct JournalEntry
{
    QString folder;
    QString originalName;
    QString newName;
};

// What every batch record starts with: which batch, when, from where, and what it does.
struct BatchHeader
{
    QString id;
    QString kind;          // "rename" or "tags"
    QDateTime time;
    QString source;        // "window" or "command line"
    QString folder;        // the listed folder
    QString what;          // the method, or the tag fields written
    QStringList parameters; // the method's parameter lines, as the log shows them
};

// Turns a header into its line and back.
QString batchHeaderLine(const BatchHeader &header, qint64 itemCount);
BatchHeader batchHeaderFrom(const QJsonObject &line);
bool isBatchHeader(const QJsonObject &line, const QString &kind);
// A fresh batch ID, "20261224-160824-123-4f2a": sorted, the newest comes last.
QString newBatchId(const QDateTime &time);

// The renames of one apply, written ahead: the header and the whole plan reach the disk before
// the first rename, each outcome is appended as it happens, so however the process ends the
// record tells what may have been renamed. A rename through a temporary name is two steps.
// The same lines go to every file given (a journal the user asked for, the history's batch).
namespace RenameJournal {

struct Step
{
    QString folder; // at the time of the plan
    QString oldName;
    QString newName;
    ItemIdentity item;
};

class Writer
{
public:
    explicit Writer(std::vector<BatchFile *> files) : m_files(std::move(files)) {}

    // Writes the header and the plan and syncs them; a failure means nothing may be renamed.
    Status begin(const BatchHeader &header, std::vector<Step> steps);
    // Step i (0-based) was made; folder is where it happened, which differs from the plan's
    // when a folder renamed before it held the item.
    void renamed(size_t i, const QString &folder);
    void failed(size_t i, const QString &description);
    // The end line, with the counts; the files are synced and closed.
    Status finish(bool completed, qint64 done, qint64 failed, const QDateTime &time);
    // Hands what is buffered to the system (between slices of a run).
    void flush();

private:
    void append(const QString &line);

    std::vector<BatchFile *> m_files;
    std::vector<QString> m_plannedFolders;
};

enum class StepState { Planned, Done, Failed, Undone };

struct RecordedStep
{
    Step step;
    StepState state = StepState::Planned;
    QString doneFolder; // where it was made
};

// A rename batch as its record tells it.
struct Batch
{
    BatchHeader header;
    std::vector<RecordedStep> steps;
    // The apply reached its end line; without one, planned steps are uncertain: the undo looks
    // at the disk for them.
    bool ended = false;
    bool completed = false;
    qint64 undone = 0;
};

struct ReadResult
{
    Batch batch;
    Status status;
};
ReadResult read(const QString &path);
Batch fromLines(const std::vector<QJsonObject> &lines);
// The renames that were certainly or probably made (looking at the disk for uncertain ones).
qint64 doneCount(const Batch &batch);

struct UndoLine
{
    bool ok = false;
    QString path;         // the item's path before the apply, which the undo restores
    QString description;  // why the rename back failed
    QString text() const; // "Undo (OK)" or "Undo (Error)", TAB, the path[, TAB, the description]
};

// Items that a newer batch changed since, and which batch.
using NewerChanges = QHash<ItemIdentity, QString>;

// Renames every step that was made and is not undone back, newest first, so chains and
// renamed folders come apart cleanly; each rename back is noted in record (when open). An
// item that is not the one renamed, or that a newer batch changed, is an error and stays.
std::vector<UndoLine> undo(const Batch &batch, BatchFile *record, const NewerChanges &newer = {});
// The state line an undo appends at its end.
QString undoStateLine(qint64 undone, qint64 left, const QDateTime &time);

} // namespace RenameJournal

} // namespace corvane
