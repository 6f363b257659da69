#include "engine/RenameSession.h"

#include "common/Translations.h"
#include "discovery/FileGrid.h"
#include "engine/Companions.h"
#include "engine/MethodContext.h"
#include "engine/MethodDispatch.h"
#include "engine/MethodParameters.h"
#include "engine/MissingData.h"
#include "engine/NumberRepeats.h"
#include "engine/ParameterValidation.h"
#include "settings/ProgramSettings.h"

#include <algorithm>
#include <span>
#include <utility>

namespace corvane {

QString previewCaption()
{
    return shownText(QT_TRANSLATE_NOOP("corvane", "&Preview"));
}

QString refreshCaption()
{
    return shownText(QT_TRANSLATE_NOOP("corvane", "Re&fresh"));
}

QString previewDoneText(int errorCount, int warningCount)
{
    QString text = shownText(QT_TRANSLATE_NOOP("corvane", "Done."));
    if (errorCount > 0)
        text +=
            shownText(QT_TRANSLATE_NOOP("corvane", " %1 file(s) cannot be renamed as previewed."))
                .arg(errorCount);
    if (warningCount > 0)
        text += shownText(QT_TRANSLATE_NOOP("corvane", " %1 file(s) will be hidden."))
                    .arg(warningCount);
    return text;
}

RenameSession::RenameSession() : m_previewedParameters(std::make_unique<MethodParameters>()) {}

RenameSession::~RenameSession() = default;
RenameSession::RenameSession(RenameSession &&) noexcept = default;
RenameSession &RenameSession::operator=(RenameSession &&) noexcept = default;

void RenameSession::setCurrentFolder(const QString &folder)
{
    m_currentFolder = folder;
    if (!m_currentFolder.endsWith(QLatin1Char('/')))
        m_currentFolder += QLatin1Char('/');
}

QString RenameSession::cmdPreviewCaption() const
{
    return m_refresh ? refreshCaption() : previewCaption();
}

bool RenameSession::applyAllowed(const FileGrid &grid) const
{
    return m_applyEnabled && grid.revision() == m_previewRevision;
}

PreviewOutcome RenameSession::preview(FileGrid &grid, MethodParameters &parameters,
                                      const ProgramSettings &settings)
{
    PreviewOutcome outcome;
    if (!startPreview(grid, parameters, settings, outcome))
        return outcome;
    const std::vector<const MethodParameters *> steps = batchSteps(std::as_const(parameters));
    std::vector<QString> earlierNames;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (!runStep(grid, *steps[i], settings, outcome, int(i) + 1, int(steps.size()),
                     earlierNames, nullptr))
            return outcome;
    }
    showPreviewedNames(grid, parameters);
    finishPreview(grid, parameters, outcome);
    return outcome;
}

bool RenameSession::startPreview(FileGrid &grid, MethodParameters &parameters,
                                 const ProgramSettings &settings, PreviewOutcome &outcome)
{
    m_methodErrorText.clear();

    if (m_refresh) {
        outcome.relist = true;
        return false;
    }

    // Every step is checked before any of them runs.
    const std::vector<MethodParameters *> steps = batchSteps(parameters);
    for (size_t i = 0; i < steps.size(); ++i) {
        const ValidationResult validation = ValidateMethodParameters(*steps[i]);
        if (steps.size() == 1 && !runsAsSteps(parameters))
            outcome.corrections = validation.corrections;
        if (!validation.status) {
            outcome.message = UserMessage{validation.status.error(), MessageIcon::Information};
            outcome.focusField = validation.focusField;
            if (runsAsSteps(parameters)) {
                outcome.failedStep = int(i) + 1;
                outcome.message->text.prepend(stepPrefix(int(i) + 1, steps[i]->selectedTab));
            }
            return false;
        }
    }

    // Clears what an earlier preview, Apply or Undo left, in unchecked rows too; names typed
    // over the last preview go with it.
    m_typedOver.clear();
    m_foreColor = settings.ForeColor;
    if (grid.hasDataRows()) {
        grid.setColumnText(FileGrid::NewFileName, QString());
        grid.setColumnColor(FileGrid::NewFileName, settings.ForeColor);
    }
    outcome.statusTexts << QString()
                        << shownText(QT_TRANSLATE_NOOP("corvane", "Generating Preview..."));
    return true;
}

bool RenameSession::runStep(FileGrid &grid, const MethodParameters &step,
                            const ProgramSettings &settings, PreviewOutcome &outcome, int number,
                            int count, std::vector<QString> &earlierNames,
                            const Id3MaskNames *id3Names)
{
    MethodContext context(grid, settings, step, m_renameRecords,
                          number > 1 ? &earlierNames : nullptr);
    const Status run = runSelectedMethod(context, id3Names);
    if (!run) {
        // The records may be partial or from an earlier Apply; neither may be applied or undone.
        m_applyEnabled = false;
        m_undoEnabled = false;
        m_methodErrorText = run.error();
        QString text =
            m_methodErrorText.isEmpty()
                ? failureMessage(
                      shownText(QT_TRANSLATE_NOOP("corvane", "Unable to generate new file name.")),
                      QString())
                : m_methodErrorText;
        if (count > 1) {
            outcome.failedStep = number;
            text.prepend(stepPrefix(number, step.selectedTab));
        }
        outcome.message = UserMessage{text, MessageIcon::Critical};
        return false;
    }
    // What a step lacked for a row is said of the batch's record of it, whatever the other
    // steps made of its name.
    if (number == 1)
        m_missingRows.clear();
    for (const CFile &record : m_renameRecords) {
        if (record.Missing.isEmpty())
            continue;
        // Left unchanged by this step: the name the step before gave it, or its own.
        const size_t r = size_t(record.RowLocation);
        const bool kept = number > 1 && r < earlierNames.size() && !earlierNames[r].isNull()
                              ? record.NewFile == earlierNames[r]
                              : record.NewFile == record.OriginalFile;
        MissingRow &row = m_missingRows[record.RowLocation];
        if (row.reason.isEmpty() || (kept && !row.leftUnchanged))
            row = {record.Missing, kept};
    }
    if (number == count && count > 1) {
        for (CFile &record : m_renameRecords.records()) {
            const auto found = m_missingRows.find(record.RowLocation);
            if (found == m_missingRows.end())
                continue;
            record.Missing = found->second.reason;
        }
    }
    if (number < count) {
        // A row the step left out keeps a null entry: the next step sees its own name.
        earlierNames.assign(size_t(grid.rows()) + 1, QString());
        for (const CFile &record : m_renameRecords)
            earlierNames[size_t(record.RowLocation)] =
                record.NewFile.isNull() ? QStringLiteral("") : record.NewFile;
    }
    return true;
}

void RenameSession::showPreviewedNames(FileGrid &grid, const MethodParameters &parameters)
{
    SystemFolders folders;
    if (parameters.chkNumberRepeats)
        numberRepeats(m_renameRecords.records(), folders);
    if (parameters.chkCompanions)
        addCompanionRecords(m_renameRecords, grid, parameters.companionExtensions);
    for (const CFile &record : m_renameRecords) {
        if (!record.Companion)
            grid.setCellText(record.RowLocation, FileGrid::NewFileName, record.NewFile);
    }
}

void RenameSession::finishPreview(FileGrid &grid, const MethodParameters &parameters,
                                  PreviewOutcome &outcome)
{
    SystemFolders folders;
    checkPreviewed(grid, outcome, folders);
    outcome.previewed = true;
    m_undoEnabled = false;
    m_applyEnabled = m_renameRecords.Count() > 0;
    m_previewRevision = grid.revision();
    *m_previewedParameters = parameters;
}

void RenameSession::checkPreviewed(FileGrid &grid, PreviewOutcome &outcome, SystemFolders &folders)
{
    RenameCheckResult check = checkRenames(m_renameRecords.records(), folders);
    // A row whose data the method lacked is shown as a clash is: it is not what was asked.
    for (size_t i = 0; i < check.problems.size(); ++i) {
        const CFile &record = m_renameRecords.records()[i];
        if (record.Missing.isEmpty())
            continue;
        const auto step = m_missingRows.find(record.RowLocation);
        if (record.leftUnchanged()) {
            check.problems.edit(i).error = leftUnchangedProblem(record.Missing);
            ++outcome.unchangedCount;
        } else if (check.problems[i].warning.isEmpty()) {
            check.problems.edit(i).warning =
                step != m_missingRows.end() && step->second.leftUnchanged
                    ? stepLeftNameWarning(record.Missing)
                    : modificationTimeUsedWarning(record.Missing);
        }
    }
    for (size_t i = 0; i < check.problems.size(); ++i) {
        const RenameProblem &problem = check.problems[i];
        if (problem.isEmpty() || m_renameRecords.records()[i].Companion)
            continue;
        const int row = m_renameRecords.records()[i].RowLocation;
        grid.setCellColor(row, FileGrid::NewFileName,
                          problem.hasError() ? kColorWarning : kColorNotice);
        grid.setResultReason(row, problem.text());
    }
    showCompanions(grid, m_renameRecords.records(), check.problems);
    outcome.statusTexts << previewDoneText(check.errorCount, check.warningCount) +
                               missingSummary(m_renameRecords.records(), TextLanguage::Shown) +
                               companionCountText(companionCount(m_renameRecords.records()));
    outcome.problems = std::move(check.problems);
    outcome.errorCount = check.errorCount;
    outcome.warningCount = check.warningCount;
}

bool RenameSession::typeNewName(FileGrid &grid, int row, const QString &name,
                                PreviewOutcome &outcome)
{
    if (!applyAllowed(grid))
        return false;
    std::span<CFile> records = m_renameRecords.records();
    const auto record = std::find_if(records.begin(), records.end(),
                                     [row](const CFile &each) { return each.RowLocation == row; });
    if (record == records.end())
        return false;
    const auto typed = std::find_if(m_typedOver.begin(), m_typedOver.end(),
                                    [row](const auto &each) { return each.first == row; });
    const QString previewed = typed != m_typedOver.end() ? typed->second : record->NewFile;
    if (name.isEmpty() || name == previewed) {
        if (typed == m_typedOver.end())
            return false;
        m_typedOver.erase(typed);
        record->NewFile = previewed;
    } else {
        if (typed == m_typedOver.end())
            m_typedOver.emplace_back(row, previewed);
        record->NewFile = name;
    }
    followNewName(records, size_t(record - records.begin()));
    recheck(grid, outcome);
    return true;
}

bool RenameSession::clearTypedNames(FileGrid &grid, PreviewOutcome &outcome)
{
    if (m_typedOver.empty() || !applyAllowed(grid))
        return false;
    for (const auto &[row, previewed] : m_typedOver) {
        for (CFile &record : m_renameRecords.records()) {
            if (record.RowLocation == row)
                record.NewFile = previewed;
        }
    }
    m_typedOver.clear();
    recheck(grid, outcome);
    return true;
}

void RenameSession::recheck(FileGrid &grid, PreviewOutcome &outcome)
{
    for (const CFile &record : m_renameRecords) {
        if (record.Companion)
            continue;
        grid.setCellText(record.RowLocation, FileGrid::NewFileName, record.NewFile);
        grid.setCellColor(record.RowLocation, FileGrid::NewFileName, m_foreColor);
    }
    for (const auto &typed : m_typedOver)
        grid.setNewNameTyped(typed.first, true);
    SystemFolders folders;
    checkPreviewed(grid, outcome, folders);
    outcome.previewed = true;
}

void RenameSession::tabClicked()
{
    m_applyEnabled = false;
    m_undoEnabled = false;
}

void RenameSession::folderSelected(const QString &folder)
{
    setCurrentFolder(folder);
    m_applyEnabled = false;
    m_undoEnabled = false;
}

void RenameSession::listed()
{
    m_applyEnabled = false;
    // A fresh listing needs no relisting: the next press previews.
    m_refresh = false;
}

void RenameSession::listedAgain()
{
    listed();
    m_refresh = false;
}

void RenameSession::gridChanged(const FileGrid &grid)
{
    if (grid.revision() != m_previewRevision)
        m_applyEnabled = false;
}

void RenameSession::parametersEdited(FileGrid &grid)
{
    if (!m_applyEnabled)
        return;
    m_applyEnabled = false;
    if (grid.hasDataRows())
        grid.setColumnColor(FileGrid::NewFileName, kColorStale);
}

void RenameSession::markApplied()
{
    m_refresh = true;
    m_applyEnabled = false;
    m_undoEnabled = true;
}

void RenameSession::markUndone()
{
    m_undoEnabled = false;
}

void RenameSession::historyBatchUndone(const QString &batchId)
{
    if (!batchId.isEmpty() && batchId == m_appliedBatch)
        m_undoEnabled = false;
}

} // namespace corvane
