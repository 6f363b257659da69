#pragma once

#include "common/Status.h"
#include "execution/BatchFile.h"
#include "execution/RenameJournal.h"
#include "history/History.h"
#include "history/TagBatch.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace corvane {

class ApplyRun;
class TagWriteRecorder;
struct MethodParameters;
struct ProgramSettings;

// Where a batch was made, as its record names it.
enum class BatchSource { Window, CommandLine };

// The batch of the history that keeps one command (an Apply, a tag write): opened before the
// command runs, handed to its run, and closed once the run is done, when a record that nothing
// was written to is removed again. Every header of a batch is filled in here, so both front ends
// keep their batches alike. It must outlive the run it is handed to.
class HistoryBatch
{
public:
    enum class Keep { Yes, No };
    // Keep::No: the user asked for no history (a journal may still be recorded).
    HistoryBatch(const ProgramSettings &settings, BatchSource source, Keep keep = Keep::Yes,
                 const QString &historyFolder = History::folder());
    ~HistoryBatch();
    HistoryBatch(const HistoryBatch &) = delete;
    HistoryBatch &operator=(const HistoryBatch &) = delete;

    // Why the history cannot keep this batch; success when it can, or was not asked to.
    const Status &status() const { return m_batch.status; }
    // The history holds a record for the batch.
    bool kept() const { return m_batch.file != nullptr; }
    QString id() const { return kept() ? m_batch.id : QString(); }

    // The apply's plan and renames go into the history's record, and into journal when given
    // (a journal the user asked for). Nothing is recorded when there is neither. Call before
    // the run's first slice; folder is the one the batch is shown under.
    void recordApply(ApplyRun &run, const QString &folder, BatchFile *journal = nullptr);
    // An apply with nothing to rename: the records still say so, so an undo of them finds an
    // empty batch rather than none.
    void recordNothingApplied(const QString &folder, const MethodParameters &parameters,
                              BatchFile *journal = nullptr);
    // The recorder that keeps each file's old tags before a tag write, or null when the history
    // keeps nothing. what and parameters say what the write sets ("ID3V2: Title, Artist").
    TagWriteRecorder *recordTags(const QString &folder, const QString &what,
                                 const QStringList &parameters);

    // Ends the batch: a tag batch is finished as stopped if its run did not finish it, and a
    // record that nothing was written to goes. The destructor does it too.
    void close();

private:
    std::vector<BatchFile *> files(BatchFile *journal) const;
    QString sourceText() const;

    History::NewBatch m_batch;
    BatchSource m_source;
    QDateTime m_opened;
    std::unique_ptr<RenameJournal::Writer> m_writer;
    std::optional<TagBatchRecorder> m_tags;
};

} // namespace corvane
