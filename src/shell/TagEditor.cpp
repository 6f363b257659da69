#include "TagEditor.h"

#include "FileGridView.h"
#include "LongRunLoop.h"
#include "MethodTabs.h"
#include "Prompter.h"
#include "ThemeIcons.h"
#include "common/StatusPanels.h"
#include "execution/SetTagCommand.h"
#include "discovery/TagDisplay.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace corvane {

namespace {

constexpr int kSliceMilliseconds = 50;

struct FieldLabel
{
    TagEditorField field;
    const char *label;
};
constexpr FieldLabel kFieldLabels[] = {
    {TagEditorField::Title, "lblTitle"}, {TagEditorField::Artist, "lblArtist"},
    {TagEditorField::Album, "lblAlbum"}, {TagEditorField::Year, "lblYear"},
    {TagEditorField::Genre, "lblGenre"}, {TagEditorField::Comments, "lblComments"},
    {TagEditorField::Track, "lblTrack"},
};

} // namespace

TagEditor::TagEditor(LongRunLoop &runs, FileGrid &grid, const FileGridView &view, MethodTabs &tabs,
                     const ProgramSettings &settings, Prompter &prompter)
    : QObject(&runs.window()), m_runs(runs), m_grid(grid), m_view(view), m_tabs(tabs),
      m_settings(settings), m_prompter(prompter), m_sliceMs(kSliceMilliseconds)
{
    // Until a row or a clear fills the picker, no genre is chosen, and Set Tag says so.
    m_tabs.cmbGenre->setCurrentIndex(-1);
    m_tabs.cmdSetTag->setIcon(
        themeIcon(QStringLiteral("document-save"), QStyle::SP_DialogSaveButton));
    m_tabs.cmdMaskEditor->setIcon(
        themeIcon(QStringLiteral("document-edit"), QStyle::SP_FileDialogDetailedView));
    connect(m_tabs.optID3V1, &QRadioButton::clicked, this, &TagEditor::ShowCurrentTags);
    connect(m_tabs.optID3V2, &QRadioButton::clicked, this, &TagEditor::ShowCurrentTags);

    const std::pair<QLineEdit *, TagEditorField> lines[] = {
        {m_tabs.txtTitle, TagEditorField::Title}, {m_tabs.txtArtist, TagEditorField::Artist},
        {m_tabs.txtAlbum, TagEditorField::Album}, {m_tabs.txtYear, TagEditorField::Year},
        {m_tabs.txtTrack, TagEditorField::Track},
    };
    for (const auto &[edit, field] : lines)
        connect(edit, &QLineEdit::textChanged, this, [this, f = field] { fieldEdited(f); });
    connect(m_tabs.txtComments, &QPlainTextEdit::textChanged, this,
            [this] { fieldEdited(TagEditorField::Comments); });
    // Choosing the entry already shown counts too: the empty entry, chosen on purpose,
    // removes the genre even where it already showed.
    connect(m_tabs.cmbGenre, &QComboBox::currentIndexChanged, this,
            [this] { fieldEdited(TagEditorField::Genre); });
    connect(m_tabs.cmbGenre, &QComboBox::activated, this,
            [this] { fieldEdited(TagEditorField::Genre); });
}

void TagEditor::fieldEdited(TagEditorField field)
{
    if (m_filling || m_changed.testFlag(field))
        return;
    m_changed |= field;
    showChangedMarks();
}

void TagEditor::showChangedMarks()
{
    for (const FieldLabel &entry : kFieldLabels) {
        auto *label = m_tabs.findChild<QLabel *>(QLatin1String(entry.label));
        if (!label)
            continue;
        QFont font = label->font();
        font.setBold(m_changed.testFlag(entry.field));
        label->setFont(font);
    }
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
    const std::optional<TagFieldValues> values = corvane::ShowCurrentTags(
        m_grid, m_view.currentRow(), m_tabs.optID3V2->isChecked(), m_id3v1, m_id3v2);
    if (values)
        showValues(*values);
}

void TagEditor::showValues(const TagFieldValues &values)
{
    m_filling = true;
    m_tabs.txtArtist->setText(values.artist);
    m_tabs.txtTitle->setText(values.title);
    m_tabs.txtAlbum->setText(values.album);
    if (values.genreIndex >= 0)
        m_tabs.cmbGenre->setCurrentIndex(values.genreIndex);
    m_tabs.txtYear->setText(values.year);
    m_tabs.txtComments->setPlainText(values.comments);
    m_tabs.txtTrack->setText(values.track);
    m_filling = false;
    m_changed = {};
    showChangedMarks();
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

void TagEditor::SetTag()
{
    QWidget &window = m_runs.window();
    if (m_runs.running())
        return;
    TagEditorFields fields = m_tabs.parameters().tagEditor;
    fields.changed = m_changed;
    const SetTagPlan plan = planSetTag(fields, m_grid);
    if (plan.refusal) {
        m_prompter.showMessage(&window, *plan.refusal);
        return;
    }
    if (!m_prompter.askYesNo(&window, plan.question))
        return;
    SetTagRun run(fields, m_settings);
    run.start(m_grid);
    m_runs.showMessage(run.messageText());
    const QPointer<QWidget> focus =
        m_runs.run(run, m_runs.wholeWindow(QStringLiteral("prgSetTag"), m_sliceMs));
    m_runs.showMessage(run.messageText());
    m_runs.restoreFocus(focus);
    if (run.message())
        m_prompter.showMessage(&window, *run.message());
}

} // namespace corvane
