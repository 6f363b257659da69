#include "TagEditor.h"

#include "FileGridView.h"
#include "LongRunLoop.h"
#include "Prompter.h"
#include "common/StatusPanels.h"
#include "discovery/FileGrid.h"
#include "discovery/TagDisplay.h"
#include "dlgFromNames.h"
#include "engine/MethodParameters.h"
#include "execution/SetTagCommand.h"
#include "history/HistoryBatch.h"
#include "history/TagBatch.h"
#include "pages/TagEditorBox.h"
#include "tags/TagEditorChanges.h"

#include <QDateTime>
#include <QMainWindow>
#include <QPointer>

#include <optional>

namespace corvane {

namespace {

constexpr int kSliceMilliseconds = 50;

} // namespace

TagEditor::TagEditor(LongRunLoop &runs, FileGrid &grid, const FileGridView &view, TagEditorBox &box,
                     const ProgramSettings &settings, Prompter &prompter)
    : QObject(&runs.window()), m_runs(runs), m_grid(grid), m_view(view), m_box(box),
      m_settings(settings), m_prompter(prompter), m_sliceMs(kSliceMilliseconds)
{
    // Until a row or a clear fills the picker, no genre is chosen, and Set Tag says so.
    m_box.clearGenreChoice();
    connect(&m_box, &TagEditorBox::versionClicked, this, &TagEditor::ShowCurrentTags);
    connect(&m_box, &TagEditorBox::fieldEdited, this, &TagEditor::fieldEdited);
}

void TagEditor::fieldEdited(TagEditorField field)
{
    if (m_changed.testFlag(field))
        return;
    m_changed |= field;
    m_box.markFields(m_changed);
}

void TagEditor::ClearTagFields()
{
    showValues(corvane::ClearTagFields());
}

void TagEditor::ShowCurrentTags()
{
    // The objects may still hold the file of a row listed before, or the name a file had
    // before a rename: they are read again for the row now current.
    const int row = m_view.currentRow();
    if (isMp3Row(m_grid, row) && !tagsBelongToRow(m_grid, row, m_id3v1))
        loadCurrentTags(m_grid, row, m_id3v1, m_id3v2);
    const std::optional<TagFieldValues> values =
        corvane::ShowCurrentTags(m_grid, m_view.currentRow(), m_box.v2Chosen(), m_id3v1, m_id3v2);
    if (values)
        showValues(*values);
}

void TagEditor::showValues(const TagFieldValues &values)
{
    m_box.showValues(values);
    m_changed = {};
    m_box.markFields(m_changed);
}

void TagEditor::refresh(bool clear, bool load, int row)
{
    if (clear)
        ClearTagFields();
    if (load && loadCurrentTags(m_grid, row, m_id3v1, m_id3v2))
        ShowCurrentTags();
}

void TagEditor::currentRowChanged(int row)
{
    const TagRefresh r = refreshOnCurrentRowChanged(m_grid, row);
    refresh(r.clear, r.load, row);
}

void TagEditor::tagTabSelected(int row)
{
    const TagRefresh r = refreshOnTagTabSelected(m_grid, row);
    refresh(r.clear, r.load, row);
}

void TagEditor::folderListed(int row, bool tagTabSelected)
{
    const TagRefresh r = refreshOnFolderListed(m_grid, row, tagTabSelected);
    refresh(r.clear, r.load, row);
}

void TagEditor::folderChosen()
{
    ClearTagFields();
}

void TagEditor::SetTag(const QString &listedFolder, bool resetOnEachFolder)
{
    QWidget &window = m_runs.window();
    if (m_runs.running())
        return;
    TagEditorFields fields;
    m_box.read(fields);
    fields.changed = m_changed;
    fields.resetOnEachFolder = resetOnEachFolder;
    const SetTagPlan plan = planSetTag(fields, m_grid);
    if (plan.refusal) {
        m_prompter.showMessage(&window, *plan.refusal);
        return;
    }
    if (!m_prompter.askYesNo(&window, plan.question))
        return;
    SetTagRun run(fields, m_settings);
    runWrites(run, listedFolder,
              tagBatchWhat(run.version(),
                           tagEditorFieldCaptions(fields.changed |
                                                  (fields.numberTracks
                                                       ? TagEditorFieldSet(TagEditorField::Track)
                                                       : TagEditorFieldSet()))),
              {});
}

void TagEditor::FromNames(const QString &listedFolder)
{
    if (m_runs.running())
        return;
    dlgFromNames dialog(m_grid, &m_runs.window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    TagEditorFields fields;
    fields.optBoth = dialog.target() == TagTarget::Both;
    fields.optID3V2 = dialog.target() != TagTarget::ID3v1;
    fields.changed = {};
    SetTagRun run(fields, m_settings);
    run.useRowFields(dialog.rowFields(), NameMask::mismatch());
    runWrites(run, listedFolder, tagBatchWhat(run.version(), dialog.fieldNames()),
              {QStringLiteral("mask : ") + dialog.mask()});
}

void TagEditor::runWrites(SetTagRun &run, const QString &listedFolder, const QString &what,
                          const QStringList &parameters)
{
    // What a killed write that kept no history left beside these songs goes first.
    QStringList files;
    for (const int r : checkedMp3RowNumbers(m_grid))
        files << m_grid.rowPath(r);
    TagBatch::settleUnrecordedCopies(files);
    // The history keeps every file's old tags before it is written, for a later undo.
    HistoryBatch batch(m_settings, BatchSource::Window);
    if (TagWriteRecorder *recorder = batch.recordTags(listedFolder, what, parameters))
        run.recordIn(*recorder);
    run.start(m_grid);
    m_runs.showMessage(run.messageText());
    m_runs.runCommand(run, m_runs.wholeWindow(QStringLiteral("prgSetTag"), m_sliceMs));
}

} // namespace corvane
