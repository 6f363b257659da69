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
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace corvane {

namespace {

constexpr int kSliceMilliseconds = 50;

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
}

void TagEditor::ClearTagFields()
{
    showValues(corvane::ClearTagFields());
}

void TagEditor::ShowCurrentTags()
{
    const std::optional<TagFieldValues> values = corvane::ShowCurrentTags(
        m_grid, m_view.currentRow(), m_tabs.optID3V2->isChecked(), m_id3v1, m_id3v2);
    if (values)
        showValues(*values);
}

void TagEditor::showValues(const TagFieldValues &values)
{
    m_tabs.txtArtist->setText(values.artist);
    m_tabs.txtTitle->setText(values.title);
    m_tabs.txtAlbum->setText(values.album);
    if (values.genreIndex >= 0)
        m_tabs.cmbGenre->setCurrentIndex(values.genreIndex);
    m_tabs.txtYear->setText(values.year);
    m_tabs.txtComments->setPlainText(values.comments);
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

void TagEditor::SetTag()
{
    QWidget &window = m_runs.window();
    if (m_runs.running() || !m_prompter.askYesNo(&window, setTagQuestion()))
        return;
    SetTagRun run(m_tabs.parameters().tagEditor, m_settings);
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
