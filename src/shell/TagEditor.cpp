#include "TagEditor.h"

#include "FileGridView.h"
#include "MethodTabs.h"
#include "Prompter.h"
#include "SlicedJob.h"
#include "ThemeIcons.h"
#include "common/StatusPanels.h"
#include "frmMain.h"
#include "execution/SetTagCommand.h"
#include "discovery/TagDisplay.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace corvane {

namespace {

constexpr int kSliceMilliseconds = 50;

} // namespace

TagEditor::TagEditor(frmMain &window, MethodTabs &tabs, const ProgramSettings &settings,
                     Prompter &prompter)
    : QObject(&window), m_window(window), m_tabs(tabs), m_settings(settings), m_prompter(prompter),
      m_sliceMs(kSliceMilliseconds)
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
    const std::optional<TagFieldValues> values =
        corvane::ShowCurrentTags(m_window.grid(), m_window.gridView()->currentRow(),
                                 m_tabs.optID3V2->isChecked(), m_id3v1, m_id3v2);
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
    if (load && loadCurrentTags(m_window.grid(), row, m_id3v1, m_id3v2))
        ShowCurrentTags();
}

void TagEditor::currentRowChanged(int row)
{
    const TagRefresh r = refreshOnCurrentRowChanged(m_window.grid(), row);
    refresh(r.clear, r.load, row);
}

void TagEditor::tagTabSelected(int row)
{
    const TagRefresh r = refreshOnTagTabSelected(m_window.grid(), row);
    refresh(r.clear, r.load, row);
}

void TagEditor::folderListed(int row, bool tagTabSelected)
{
    const TagRefresh r = refreshOnFolderListed(m_window.grid(), row, tagTabSelected);
    refresh(r.clear, r.load, row);
}

namespace {

class SetTagJob final : public SlicedJob
{
public:
    SetTagJob(SetTagRun &run, FileGrid &grid) : m_run(run), m_grid(grid) {}

    void runSlice(QDeadlineTimer deadline) override { m_run.run(m_grid, deadline); }
    bool done() const override { return m_run.done(); }
    int stepsDone() const override { return m_run.rowsDone(); }
    int stepCount() const override { return m_run.rowCount(); }
    QString messageText() const override { return m_run.messageText(); }

private:
    SetTagRun &m_run;
    FileGrid &m_grid;
};

} // namespace

void TagEditor::SetTag()
{
    if (m_window.isRenaming() || !m_prompter.askYesNo(&m_window, setTagQuestion()))
        return;
    FileGrid &grid = m_window.grid();
    SetTagRun run(m_tabs.parameters().tagEditor, m_settings);
    run.start(grid);
    m_window.SetStatus(run.messageText(), messagePanel());
    SetTagJob job(run, grid);
    const QPointer<QWidget> focus = m_window.runSliced(job, QStringLiteral("prgSetTag"), m_sliceMs);
    m_window.SetStatus(run.messageText(), messagePanel());
    m_window.restoreFocus(focus);
    if (run.message())
        m_prompter.showMessage(&m_window, *run.message());
}

} // namespace corvane
