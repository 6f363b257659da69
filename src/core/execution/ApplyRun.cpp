#include "execution/ApplyRun.h"

#include "common/Translations.h"
#include "discovery/FileGrid.h"
#include "engine/CFiles.h"
#include "engine/MethodParameters.h"
#include "engine/MethodTab.h"
#include "engine/MissingData.h"
#include "engine/RenameCheck.h"
#include "engine/RenameSession.h"
#include "execution/ItemIdentities.h"
#include "files/ItemPath.h"
#include "files/RenameFile.h"
#include "settings/ProgramSettings.h"

#include <future>
#include <system_error>

namespace corvane {

// The log and the history record the parameters that made the previewed names, never what the
// controls hold by now.
ApplyRun::ApplyRun(RenameSession &session, FileGrid &grid, const MethodParameters &,
                   const ProgramSettings &settings, const Clock &clock)
    : ApplyRun(session.RenameRecords(), grid, session.previewedParameters(), settings, clock)
{
    m_session = &session;
    if (!session.cmdApplyEnabled()) {
        m_done = true;
        return;
    }
    if (!session.applyAllowed(grid)) {
        m_outcome.message = UserMessage{
            shownText(QT_TRANSLATE_NOOP("corvane", "The list of files has changed since the "
                                                   "preview. Preview the new names again.")),
            MessageIcon::Information};
        m_done = true;
    }
}

ApplyRun::ApplyRun(CFiles &renameRecords, FileGrid &grid, const MethodParameters &parameters,
                   const ProgramSettings &settings, const Clock &clock)
    : m_renameRecords(renameRecords), m_grid(grid), m_parameters(parameters), m_settings(settings),
      m_clock(clock)
{
}

ApplyRun::~ApplyRun() = default;

QString ApplyRun::messageText() const
{
    if (m_lock && m_lock->waiting())
        return m_lock->waitingText();
    return m_outcome.statusTexts.isEmpty() ? QString() : m_outcome.statusTexts.last();
}

CommandOutcome ApplyRun::commandOutcome() const
{
    CommandOutcome outcome = commandOutcomeOf(m_outcome);
    // A plan that could not be written stopped the apply before anything was renamed.
    outcome.ran = m_outcome.ran && !m_outcome.planUnwritten;
    outcome.showLog = m_outcome.showLog;
    outcome.recordError = m_outcome.recordError;
    if (m_outcome.ran)
        outcome.batchId = m_header.id;
    return outcome;
}

void ApplyRun::recordIn(RenameJournal::Writer &writer, BatchHeader header)
{
    m_writer = &writer;
    m_header = std::move(header);
}

void ApplyRun::run(QDeadlineTimer deadline)
{
    if (m_done)
        return;
    if (!m_started) {
        if (m_lock && !m_lock->take(deadline))
            return;
        start();
        if (m_done)
            return;
    }
    while (m_next < m_steps.size()) {
        const Status made = makeStep(m_steps[m_next]);
        if (!made) {
            stop(made.error());
            return;
        }
        ++m_next;
        // No rename is made that its record cannot keep: the records stay as they are, with
        // every rename made so far (a last few found on the disk by an undo).
        if (m_writer) {
            if (const Status recorded = m_writer->status(); !recorded.ok()) {
                m_outcome.recordError = recorded.error();
                finishHalfway();
                stop(recorded.error());
                return;
            }
        }
        if (m_next < m_steps.size() && deadline.hasExpired()) {
            if (m_writer)
                m_writer->flushNowAndThen();
            return;
        }
    }
    finish();
}

void ApplyRun::closeRecord(bool completed)
{
    if (!m_writer)
        return;
    const Status closed =
        m_writer->finish(completed, m_outcome.RenamedCount, m_outcome.FailedCount, m_clock.now());
    if (!closed.ok())
        m_outcome.recordError = closed.error();
    m_writer = nullptr;
}

void ApplyRun::finishEarly()
{
    if (m_done)
        return;
    // Stopped while waiting for the folder: nothing was recorded or renamed.
    if (m_lock && m_lock->waiting() && !m_started) {
        m_done = true;
        return;
    }
    if (!m_started) {
        start();
        if (m_done)
            return;
    }
    m_interrupted = true;
    finishHalfway();
    m_steps.resize(m_next);
    finish();
}

// An item halfway through a temporary name takes its new name, or its own back, if it can.
void ApplyRun::finishHalfway()
{
    for (size_t i = 0; i < m_results.size(); ++i) {
        // A record that reached a temporary name has its row, the one way a step can fail.
        if (!m_results[i].temporaryName.isEmpty())
            static_cast<void>(makeStep({int(i), PlannedStep::Kind::FromTemporary}));
    }
}

void ApplyRun::start()
{
    m_started = true;
    m_outcome.ran = true;
    if (m_grid.hasDataRows())
        m_grid.setColumnColor(FileGrid::NewFileName, m_settings.ForeColor);
    m_outcome.statusTexts << QString();
    m_log.emplace(m_parameters, m_clock.now());
    m_outcome.statusTexts << shownText(QT_TRANSLATE_NOOP("corvane", "Renaming Files..."));

    // A row the method left unchanged for want of its data is not renamed, only counted.
    m_missingSummary = missingSummary(m_renameRecords.records());
    m_shownMissingSummary = missingSummary(m_renameRecords.records(), TextLanguage::Shown);
    m_records.clear();
    m_records.reserve(size_t(m_renameRecords.Count()));
    int alreadyNamed = 0;
    for (const CFile &record : m_renameRecords) {
        // A row whose new name is its old name has nothing to rename: it is neither renamed,
        // counted nor logged as renamed.
        if (record.NewFile == record.OriginalFile && record.Missing.isEmpty() &&
            record.methodError.isEmpty()) {
            ++alreadyNamed;
            if (record.RowLocation >= 1 && record.RowLocation <= m_grid.rows())
                m_grid.setCellText(record.RowLocation, FileGrid::NewFileName,
                                   QStringLiteral("Unchanged"));
            continue;
        }
        if (!record.leftUnchanged()) {
            m_records.push_back(record);
            continue;
        }
        if (record.RowLocation < 1 || record.RowLocation > m_grid.rows())
            continue;
        m_grid.setCellText(record.RowLocation, FileGrid::NewFileName, QStringLiteral("Unchanged"));
        m_grid.setCellColor(record.RowLocation, FileGrid::NewFileName, kColorWarning);
        m_grid.setResultReason(record.RowLocation,
                               leftUnchangedProblem(record.Missing, TextLanguage::Shown));
    }
    if (alreadyNamed > 0) {
        const char *alreadyNamedText =
            QT_TRANSLATE_NOOP("corvane", " %1 file(s) already have their new names.");
        m_missingSummary += textIn(TextLanguage::English, alreadyNamedText).arg(alreadyNamed);
        m_shownMissingSummary += textIn(TextLanguage::Shown, alreadyNamedText).arg(alreadyNamed);
    }
    m_results.assign(m_records.size(), Result{});

    // The plan goes to the disk on a thread of its own while the renames are checked and put in
    // order; the first rename waits for it. The thread has its own copy of the plan and only
    // reads the header, which stays as it is until then.
    std::future<Status> planned;
    if (m_writer) {
        m_header.kind = QStringLiteral("rename");
        m_header.time = m_log->started();
        m_header.what = batchWhat(m_parameters);
        m_header.parameters = logParameterLines(m_parameters);
        try {
            planned = std::async(std::launch::async, [this, items = plannedItems()]() mutable {
                return writePlan(std::move(items));
            });
        } catch (const std::system_error &) {
            // No thread to be had: the plan is written when it is waited for.
            planned =
                std::async(std::launch::deferred, [this] { return writePlan(plannedItems()); });
        }
    }
    const RenameCheckResult check = checkRenames(m_records);
    for (size_t i = 0; i < m_records.size(); ++i)
        m_results[i].planError = check.problems[i].error;
    m_steps = orderRenames(check);
    for (int r = 1; r <= m_grid.rows(); ++r)
        m_rowFolders.add(m_grid.row(r).location, r);
    for (size_t i = 0; i < m_records.size(); ++i)
        m_recordFolders.add(m_records[i].Location, static_cast<int>(i));

    if (planned.valid()) {
        if (const Status written = planned.get(); !written.ok()) {
            // Nothing is renamed without its record.
            m_writer = nullptr;
            m_steps.clear();
            m_outcome.planUnwritten = true;
            stop(written.error());
        }
    }
}

// Made on the run's own thread, which counts the references to the records' texts.
std::vector<RenameJournal::Step> ApplyRun::plannedItems() const
{
    std::vector<RenameJournal::Step> items;
    items.reserve(m_records.size());
    for (const CFile &record : m_records)
        items.push_back({record.Location, record.OriginalFile, record.NewFile, {}});
    return items;
}

Status ApplyRun::writePlan(std::vector<RenameJournal::Step> items) const
{
    std::vector<FolderItem> names;
    names.reserve(items.size());
    for (const RenameJournal::Step &item : items)
        names.push_back({item.folder, item.oldName});
    std::vector<ItemStamp> stamps;
    const std::vector<ItemIdentity> identities = identitiesOf(names, &stamps);
    for (size_t i = 0; i < items.size(); ++i)
        items[i].item = identities[i];
    return m_writer->begin(m_header, std::move(items), stamps);
}

// Fails only on a fault in the records, which stops the run; a rename that the file system
// refuses marks its row and the run goes on.
Status ApplyRun::makeStep(const PlannedStep &step)
{
    const int i = step.record;
    const CFile &record = m_records[size_t(i)];
    Result &result = m_results[size_t(i)];
    // Without its row nothing could show the rename's outcome, so it is not tried.
    if (record.RowLocation < 1 || record.RowLocation > m_grid.rows())
        return Status::failure(QStringLiteral("The list has no row %1 for \"%2\".")
                                   .arg(record.RowLocation)
                                   .arg(record.OriginalFile));
    switch (step.kind) {
    case PlannedStep::Kind::Whole: {
        result.folder = record.Location;
        result.oldPath = itemPath(record.Location, record.OriginalFile);
        result.newPath = itemPath(record.Location, record.NewFile);
        // A rename the check found fault with is not tried: some volumes lose the item when
        // they refuse its new name.
        if (!result.planError.isEmpty()) {
            failed(i, result.planError);
            return Status::success();
        }
        const Status renamed =
            renameStep(i, record.OriginalFile, record.NewFile, CFile::Step::Whole);
        if (renamed)
            succeeded(i);
        else
            failed(i, renamed.error());
        return Status::success();
    }
    case PlannedStep::Kind::ToTemporary: {
        result.folder = record.Location;
        result.oldPath = itemPath(record.Location, record.OriginalFile);
        result.newPath = itemPath(record.Location, record.NewFile);
        // Temporary names are random: a second try only matters if the first met one by chance.
        Status moved = Status::failure(QString());
        for (int attempt = 0; attempt < 2 && !moved; ++attempt) {
            const QString temporary = temporaryName();
            moved = renameStep(i, record.OriginalFile, temporary, CFile::Step::ToTemporary);
            if (moved)
                result.temporaryName = temporary;
        }
        if (!moved)
            failed(i, moved.error());
        return Status::success();
    }
    case PlannedStep::Kind::FromTemporary: {
        if (result.state == Result::State::Failed || result.temporaryName.isEmpty())
            return Status::success(); // it never left its name
        const QString temporary = result.temporaryName;
        result.newPath = itemPath(record.Location, record.NewFile);
        const Status renamed = renameStep(i, temporary, record.NewFile, CFile::Step::FromTemporary);
        if (renamed) {
            result.temporaryName.clear();
            succeeded(i);
            return Status::success();
        }
        // The new name is still taken: the item goes back to its own name if that is free.
        if (renameStep(i, temporary, record.OriginalFile, CFile::Step::FromTemporary,
                       NameGiven::Restored))
            result.temporaryName.clear();
        failed(i, renamed.error());
        return Status::success();
    }
    }
    return Status::success();
}

Status ApplyRun::renameStep(int i, const QString &from, const QString &to, CFile::Step kind,
                            NameGiven given)
{
    CFile &record = m_records[size_t(i)];
    const QString oldPath = itemPath(record.Location, from);
    const QString newPath = itemPath(record.Location, to);
    if (m_writer && kind == CFile::Step::ToTemporary)
        m_writer->moving(size_t(i), record.Location, to);
    const Status renamed =
        given == NameGiven::Restored ? RestoreName(oldPath, newPath) : RenameFile(oldPath, newPath);
    if (!renamed)
        return renamed;
    if (m_writer)
        m_writer->renamed(size_t(i), record.Location, from, to);
    m_outcome.renames.push_back({record.Location, from, to});
    CFile made = record;
    made.OriginalFile = from;
    made.NewFile = to;
    made.step = kind;
    m_made.push_back({i, std::move(made)});
    // The row shows the name the item really has; a companion's row is its photo's.
    if (!record.Companion)
        m_grid.setCellText(record.RowLocation, FileGrid::FileName, to);
    else if (const int listed = listedRow(oldPath); listed > 0)
        m_grid.setCellText(listed, FileGrid::FileName, to);
    m_rowFolders.relocate(oldPath, newPath,
                          [this](int row, const QString &, const QString &folder) {
                              m_grid.setCellText(row, FileGrid::Location, folder);
                          });
    m_recordFolders.relocate(oldPath, newPath,
                             [this](int item, const QString &, const QString &folder) {
                                 m_records[static_cast<size_t>(item)].Location = folder;
                             });
    return renamed;
}

void ApplyRun::succeeded(int i)
{
    const CFile &record = m_records[size_t(i)];
    m_results[size_t(i)].state = Result::State::Renamed;
    if (!record.Companion)
        m_grid.setCellText(record.RowLocation, FileGrid::NewFileName,
                           QStringLiteral("Rename File (OK)"));
}

void ApplyRun::failed(int i, const QString &error)
{
    const CFile &record = m_records[size_t(i)];
    Result &result = m_results[size_t(i)];
    result.state = Result::State::Failed;
    result.error = error;
    if (m_writer)
        m_writer->failed(size_t(i), error);
    // A companion's failure is told in its photo's row once every rename is made (see finish).
    if (record.Companion)
        return;
    m_grid.setCellText(record.RowLocation, FileGrid::NewFileName,
                       QStringLiteral("Rename File (Error)"));
    m_grid.setCellColor(record.RowLocation, FileGrid::NewFileName, kColorRed);
    m_grid.setResultReason(record.RowLocation, error);
}

int ApplyRun::listedRow(const QString &path)
{
    // Only companions ask, so the paths are indexed only for a batch that has them.
    if (!m_rowOfPath) {
        m_rowOfPath.emplace();
        m_rowOfPath->reserve(m_grid.rows());
        for (int r = 1; r <= m_grid.rows(); ++r)
            m_rowOfPath->insert(m_grid.rowPath(r), r);
    }
    const int row = m_rowOfPath->value(path);
    if (row > 0)
        m_rowOfPath->remove(path);
    return row;
}

void ApplyRun::showFailedCompanions()
{
    for (size_t i = 0; i < m_records.size(); ++i) {
        const CFile &record = m_records[i];
        if (!record.Companion || m_results[i].state != Result::State::Failed)
            continue;
        QString reason = m_grid.row(record.RowLocation).extras.resultReason();
        if (!reason.isEmpty())
            reason += QLatin1Char('\n');
        m_grid.setResultReason(record.RowLocation, reason + record.OriginalFile +
                                                       QStringLiteral(": ") + m_results[i].error);
        m_grid.setCellColor(record.RowLocation, FileGrid::NewFileName, kColorRed);
    }
}

void ApplyRun::stop(const QString &description)
{
    tally();
    keepSurvivors();
    // Records not reached stay, as a preview made them.
    for (size_t i = 0; i < m_records.size(); ++i) {
        if (m_results[i].state == Result::State::Pending && m_results[i].temporaryName.isEmpty())
            m_renameRecords.Add(m_records[i]);
    }
    closeRecord(false);
    m_lock.reset();
    m_outcome.message = UserMessage{
        failureMessage(shownText(QT_TRANSLATE_NOOP("corvane", "Unable to rename files.")),
                       description),
        MessageIcon::Critical};
    m_done = true;
}

void ApplyRun::finish()
{
    showFailedCompanions();
    tally();
    keepSurvivors();
    closeRecord(!m_interrupted);
    m_lock.reset();
    m_outcome.summary =
        renameSummary(m_outcome.RenamedCount, m_outcome.FailedCount) + m_missingSummary;
    const CountedItems counted = m_onlyFolders && m_outcome.RenamedCount + m_outcome.FailedCount > 0
                                     ? CountedItems::Folders
                                     : CountedItems::Files;
    m_outcome.statusTexts << renameSummary(m_outcome.RenamedCount, m_outcome.FailedCount, counted,
                                           TextLanguage::Shown) +
                                 m_shownMissingSummary;
    m_log->complete(m_clock.now(), m_outcome.summary);
    m_outcome.logText = m_log->text();
    m_outcome.showLog = m_settings.ShowRenameLog == 1;
    m_done = true;
    if (m_session)
        m_session->markApplied();
}

// Counts, results and log lines in the records' order, whatever order the renames were made in.
void ApplyRun::tally()
{
    for (size_t i = 0; i < m_results.size(); ++i) {
        const Result &result = m_results[i];
        if (result.state == Result::State::Pending)
            continue;
        const CFile &record = m_records[i];
        const bool renamed = result.state == Result::State::Renamed;
        m_onlyFolders = m_onlyFolders && record.RowLocation >= 1 &&
                        record.RowLocation <= m_grid.rows() &&
                        m_grid.isFolderRow(record.RowLocation);
        m_outcome.results.push_back({record.RowLocation, result.folder, record.OriginalFile,
                                     record.NewFile,
                                     renamed ? Status::success() : Status::failure(result.error)});
        if (renamed) {
            m_log->renamed(result.oldPath, result.newPath);
            ++m_outcome.RenamedCount;
        } else {
            m_log->failed(result.oldPath, result.newPath, result.error);
            ++m_outcome.FailedCount;
        }
    }
}

// The renames that were made, in their order, each in its item's folder as it stands now:
// what Undo will rename back.
void ApplyRun::keepSurvivors()
{
    CFiles survivors;
    for (Made &made : m_made) {
        made.step.Location = m_records[size_t(made.record)].Location;
        survivors.Add(std::move(made.step));
    }
    m_made.clear();
    m_renameRecords = std::move(survivors);
}

} // namespace corvane
