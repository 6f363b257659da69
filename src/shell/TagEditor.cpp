#include "TagEditor.h"

#include "FileGridView.h"
#include "MethodTabs.h"
#include "Prompter.h"
#include "ThemeIcons.h"
#include "common/StatusPanels.h"
#include "frmMain.h"
#include "tags/SetTagCommand.h"
#include "tags/TagDisplay.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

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

void TagEditor::SetTag()
{
    if (m_settingTags || !m_prompter.askYesNo(&m_window, setTagQuestion()))
        return;
    m_settingTags = true;
    FileGrid &grid = m_window.grid();
    SetTagRun run(m_tabs.parameters().tagEditor, m_settings);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    run.start(grid);
    m_window.SetStatus(run.messageText(), messagePanel());
    run.run(grid, QDeadlineTimer(m_sliceMs));

    if (!run.done()) {
        // A long run keeps the window painting with its progress, but takes no input: the
        // rows must stay as they are until every checked file is written.
        setWindowBusy(true);
        QPointer<QProgressBar> progress = new QProgressBar(m_window.statusBar());
        progress->setObjectName(QStringLiteral("prgSetTag"));
        progress->setRange(0, run.rowCount());
        progress->setMaximumWidth(200);
        m_window.statusBar()->addWidget(progress);
        while (!run.done()) {
            progress->setValue(run.rowsDone());
            QApplication::processEvents(QEventLoop::AllEvents, m_sliceMs);
            run.run(grid, QDeadlineTimer(m_sliceMs));
        }
        delete progress;
        setWindowBusy(false);
    }

    QApplication::restoreOverrideCursor();
    m_window.SetStatus(run.messageText(), messagePanel());
    m_settingTags = false;
    if (run.message())
        m_prompter.showMessage(&m_window, *run.message());
}

void TagEditor::setWindowBusy(bool busy)
{
    if (busy)
        m_focusBeforeRun = QApplication::focusWidget();
    m_window.centralWidget()->setEnabled(!busy);
    m_window.menuBar()->setEnabled(!busy);
    if (!busy && m_focusBeforeRun) {
        m_focusBeforeRun->setFocus(Qt::OtherFocusReason);
        m_focusBeforeRun = nullptr;
    }
}

} // namespace corvane
