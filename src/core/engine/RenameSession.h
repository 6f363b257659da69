#pragma once

#include "common/Colors.h"
#include "common/Messages.h"
#include "engine/CFiles.h"
#include "engine/RenameCheck.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace corvane {

class FileGrid;
class Id3MaskNames;
struct MethodParameters;
struct ProgramSettings;

// The captions of cmdPreview.
QString previewCaption(); // "&Preview"
QString refreshCaption(); // "Re&fresh"
// The "Message" panel after a preview: "Done.", then how many new names would fail and how
// many would hide their item.
QString previewDoneText(int errorCount, int warningCount);

// What a click on cmdPreview asks of the front end.
struct PreviewOutcome
{
    // The button read "Re&fresh": list CurrentFolder again (grid cleared first, files or
    // folders by the search option), then call RenameSession::listedAgain. Nothing else happened.
    bool relist = false;
    // The method ran and its names are in the grid.
    bool previewed = false;
    // Texts for the status bar's "Message" panel, in the order they are set.
    QStringList statusTexts;
    // A message box to show, if any.
    std::optional<UserMessage> message;
    // objectName of the field to focus (validation refusals), or empty.
    QString focusField;
    // Fields that validation corrected in the parameter record (objectNames).
    QStringList corrections;
    // What the check of the previewed batch found, one entry per rename record, in their order.
    RenameProblems problems;
    int errorCount = 0;
    int warningCount = 0;
    // Rows the method left unchanged for want of their data; each has its problem too.
    int unchangedCount = 0;
    // In a batch of steps, the step (from 1, as the list counts them) that refused its fields
    // or failed; 0 otherwise.
    int failedStep = 0;
};

// The state the main window (and the command line) keeps around previews, Apply and Undo:
// the rename records of the last method run, the method's error text, the listed folder,
// the preview button's caption and whether Apply and Undo are enabled.
class RenameSession
{
public:
    RenameSession();
    ~RenameSession();
    RenameSession(RenameSession &&) noexcept;
    RenameSession &operator=(RenameSession &&) noexcept;

    CFiles &RenameRecords() { return m_renameRecords; }
    const CFiles &RenameRecords() const { return m_renameRecords; }

    const QString &MethodErrorText() const { return m_methodErrorText; }

    // The listed folder, always ending with "/".
    const QString &CurrentFolder() const { return m_currentFolder; }
    void setCurrentFolder(const QString &folder);

    QString cmdPreviewCaption() const;
    // The preview button would list the folder again ("Re&fresh") rather than preview.
    bool refreshPending() const { return m_refresh; }
    bool cmdApplyEnabled() const { return m_applyEnabled; }
    bool cmdUndoEnabled() const { return m_undoEnabled; }

    // Apply may run only while its button is enabled and the grid still stands as the last
    // successful preview left it (no listing, sort, move or in-place rename since).
    bool applyAllowed(const FileGrid &grid) const;

    // The preview command: validation, the selected tab's method (or each step in turn), the new
    // names in the grid.
    PreviewOutcome preview(FileGrid &grid, MethodParameters &parameters,
                           const ProgramSettings &settings);

    // A name typed into a row's "New File Name" cell while the preview stands (Apply allowed):
    // it wins over the name the method gave that row, in the records and the grid, and the
    // whole batch is checked again; the outcome holds the check and the "Message" panel's text.
    // False, with nothing changed, for a row without a record of the preview or when the
    // preview no longer stands. An empty name gives the row its previewed name back.
    bool typeNewName(FileGrid &grid, int row, const QString &name, PreviewOutcome &outcome);
    // Every typed name gives way to the previewed one again (Reset); false when none was typed.
    bool clearTypedNames(FileGrid &grid, PreviewOutcome &outcome);

    // Any click on the tab strip, also on the selected tab.
    void tabClicked();
    // A field of the method or of the batch changed: the preview no longer shows what Apply
    // would do.
    void parametersChanged() { m_applyEnabled = false; }
    // A folder chosen in the folder tree: it becomes CurrentFolder.
    void folderSelected(const QString &folder);
    // The grid was listed anew (a search or a tree selection): the records no longer match it.
    void listed();
    // The relisting asked for by a "Re&fresh" click is done.
    void listedAgain();
    // The grid changed under the records (a sort, a row move, an in-place rename): Apply is
    // disabled when the grid's revision differs from the one of the last preview.
    void gridChanged(const FileGrid &grid);
    // A parameter of the method (or of a step) was edited after the preview: the previewed
    // names are no longer what the controls ask for, so Apply is disabled and the New File
    // Name column greys until the next preview.
    void parametersEdited(FileGrid &grid);
    // The parameters that made the records' names, as the last successful preview ran them:
    // what the log and the history of an Apply record.
    const MethodParameters &previewedParameters() const { return *m_previewedParameters; }

    // Called by Apply and Undo when they have run.
    void markApplied();
    void markUndone();
    // The history's batch that keeps the last Apply, which the Undo button's undo is noted in.
    void keepAppliedBatch(const QString &batchId) { m_appliedBatch = batchId; }
    const QString &appliedBatch() const { return m_appliedBatch; }
    // A batch of the history was undone elsewhere (the Rename History): when it is the last
    // Apply's, there is nothing left for the Undo button to take back.
    void historyBatchUndone(const QString &batchId);

private:
    friend class PreviewRun;
    // The preview's steps before its method runs: false when the preview ends there (a relist
    // or a refusal).
    bool startPreview(FileGrid &grid, MethodParameters &parameters, const ProgramSettings &settings,
                      PreviewOutcome &outcome);
    // Runs one method of the batch: step number (from 1) of count. earlierNames holds, by row,
    // the names of the step before and takes this step's names for the next one. False when
    // the method failed: the preview ends there, with its message in the outcome.
    bool runStep(FileGrid &grid, const MethodParameters &step, const ProgramSettings &settings,
                 PreviewOutcome &outcome, int number, int count, std::vector<QString> &earlierNames,
                 const Id3MaskNames *id3Names);
    // What follows the last step, in two parts that a sliced preview may run in two slices:
    // repeats numbered, companions added and the names shown; then the batch checked.
    void showPreviewedNames(FileGrid &grid, const MethodParameters &parameters);
    void finishPreview(FileGrid &grid, const MethodParameters &parameters, PreviewOutcome &outcome);
    // The batch check over the records as they stand, shown in the grid.
    void checkPreviewed(FileGrid &grid, PreviewOutcome &outcome, SystemFolders &folders);
    // The records' names shown again, typed ones marked, and the batch checked again.
    void recheck(FileGrid &grid, PreviewOutcome &outcome);

    CFiles m_renameRecords;
    QString m_methodErrorText;
    QString m_currentFolder;
    bool m_refresh = false;
    bool m_applyEnabled = false;
    bool m_undoEnabled = false;
    QString m_appliedBatch;
    quint64 m_previewRevision = 0;
    std::unique_ptr<MethodParameters> m_previewedParameters;
    ColorValue m_foreColor = 0;
    // Rows whose new name the user typed, with the name the preview gave them.
    std::vector<std::pair<int, QString>> m_typedOver;
    // By row, what a step of the preview under way lacked for it.
    struct MissingRow
    {
        QString reason;
        bool leftUnchanged = false;
    };
    std::map<int, MissingRow> m_missingRows;
};

} // namespace corvane
