#pragma once

#include "LongRunLoop.h"
#include "common/Clock.h"
#include "common/ShellActionMessages.h"
#include "discovery/FileGrid.h"
#include "discovery/FileTypeNames.h"
#include "engine/MethodTab.h"
#include "engine/RenameSession.h"
#include "tags/MaskEditor.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMimeData;
class QPushButton;
class QRadioButton;
class QSplitter;
class QTimer;
class QTreeView;

namespace Ui {
class CommandButtons;
class SearchArea;
class SelectionArea;
} // namespace Ui

namespace corvane {

class FolderTreeModel;
class FileGridView;
class LivePreview;
class PreviewRun;
class MethodTabs;
class Prompter;
class StepsList;
class TagEditor;
class UpDownControl;
struct MethodParameters;
struct ProgramSettings;
struct ResetOnEachFolderBox;

// The main window: search area, folder tree, file grid, selection tools, the rename-method
// tabs, the command buttons and the status bar. It fills records from its controls, calls the
// core and shows what the core returns.
class frmMain final : public QMainWindow
{
    Q_OBJECT

public:
    // Replaces the steps with those of a recipe file; a file that cannot be read is refused
    // with a message and changes nothing.
    void openRecipe(const QString &path);
    // The clock gives the times of Apply and Undo and the day that dates start from (the Date
    // tab, the log's file name).
    frmMain(ProgramSettings &settings, QString settingsPath, Prompter &prompter,
            const Clock &clock = systemClock(), QWidget *parent = nullptr);
    ~frmMain() override;

    FileGrid &grid() { return m_grid; }
    RenameSession &session() { return m_session; }
    FileGridView *gridView() const { return m_vsFiles; }
    MethodTabs *tabs() const { return m_tabFN; }
    TagEditor *tagEditor() const { return m_tagEditor; }
    // The splitter between the folder tree and the grid, whose state the window keeps.
    QSplitter *splitter() const { return spSplitter; }

    // Writes a text into the status-bar panel keyed "Message", "Files" or "Clock".
    void SetStatus(const QString &text, const QString &panelKey);
    QString statusText(const QString &panelKey) const;

    // Bringing a tab to the front as a click on the tab strip does.
    void clickTab(int index);
    // Restores one tab's controls to their defaults.
    void ResetMethod(MethodTab tab);
    // Refreshes the command buttons from the session.
    void updateCommandButtons();
    // The grid's rows were rearranged or renamed outside a preview.
    void gridRearranged();

    // The folder chosen in the tree: it becomes the session's CurrentFolder and is listed.
    void selectFolder(const QString &folder, bool list = true);
    // What the user pointed at (arguments, a drop): a folder is shown in the tree and listed;
    // files of one folder are listed from it with only their rows ticked; items of several
    // folders get a row each. Paths that do not exist are named in a message. False when
    // nothing could be opened or a run is under way.
    bool openPaths(const QStringList &paths);
    // The log of the last Apply or Undo, empty before the first.
    const QString &lastLog() const { return m_lastLog; }
    // Lists CurrentFolder by the search options, in slices so the window stays responsive.
    // Returns false when it could not start because a listing is running.
    bool runListing();
    // How long a listing works before the window handles its events again; with 0 every slice
    // does the least a slice may, so tests count slices rather than time.
    void setListingSliceMs(int ms) { m_listingSliceMs = ms; }
    // A preview, Apply, Undo or Set Tag is under way; the window shows its progress and takes no
    // input meanwhile. Only one such run is under way at a time.
    bool isRenaming() const { return m_runs.running() && !m_runs.cancellable(); }
    // How long a preview, Apply and Undo work before the window handles its events again; with 0
    // every slice takes one step (one row, one rename).
    void setRenameSliceMs(int ms) { m_renameSliceMs = ms; }
    // How long the edits pause before the preview as you type runs; with 0 it runs at the next
    // round of the event loop.
    void setLivePreviewDelayMs(int ms);

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    QWidget *buildSearchArea();
    QWidget *buildSelectionArea();
    QWidget *buildButtons();
    void buildStatusBar();
    void buildPopupMenu();
    // What a run that fills the grid or reads its rows keeps from changing them: the grid,
    // the commands, the search options and the menus.
    QList<QWidget *> rowChangingControls();
    BusyLook listingLook();
    void listSelectedFolder();
    // Enter in the Address box: the typed folder is listed, or the status bar says why not.
    void addressEntered();
    void setTabOrder();

    void tabActivated(int index);
    ResetOnEachFolderBox resetBox() const;
    void showResetBox(const ResetOnEachFolderBox &box);

    // What Preview and Apply run: the ticked steps, or the current tab alone.
    MethodParameters batchParameters();
    void showFailedStep(int step);
    void loadListNames();
    void fillRecipesMenu();
    void openRecipeClicked();
    void saveRecipeClicked();
    void previewClicked();
    // A method field, the batch's steps or a tab changed: the preview is stale, and follows
    // by itself when previewing as the user types.
    void parametersEdited();
    // Ticks, the sort or the steps changed the rows: the same, as far as the preview follows.
    void previewAsYouType();
    void runLivePreview();
    // The companions box is remembered in the settings file as soon as it changes.
    void companionsToggled(bool checked);
    void applyClicked();
    void undoClicked();
    void showRenameHistory();
    // After the history undid a batch: the grid is listed again where it showed its folder.
    void historyBatchUndone(const QString &folder, const QString &batchId);
    // Preview, Apply and Undo, as the window's one long run; settled shows what the command
    // leaves beyond its outcome.
    CommandOutcome runCommand(LongRun &run,
                              const std::function<void(const CommandOutcome &)> &settled = {});
    CommandView commandView();
    void searchClicked();
    void searchOptionChanged();
    void stepsChanged(bool fromStartField);
    void moveCheckedRows(bool up);
    void renameRequested(int row, const QString &oldName, const QString &newName);
    void currentRowChanged(int row);
    void showPopup(const QPoint &globalPos);
    void openCurrentItem();
    void showCurrentItemProperties();
    void showCurrentItemFolder();
    void showSettings();
    void showPreferences();
    void showMaskEditor();
    void setTagClicked();
    void showAbout();
    void openProgramFile(const QString &name, ShellAction action);
    void openSupportPage();
    void keepLastLog(const QString &text);
    void showLog(const QString &text);
    void showLastLog();
    bool showFolderInTree(const QString &folder);
    static QStringList droppedPaths(const QMimeData *data);
    QString currentRowPath() const;

    ProgramSettings &m_settings;
    QString m_settingsPath;
    Prompter &m_prompter;
    FileGrid m_grid;
    RenameSession m_session;
    FileTypeNames m_typeNames;
    // The one long run under way, if any: a listing, a preview, Apply, Undo or Set Tag.
    LongRunLoop m_runs;
    // Whether the last listing request came from the search button (which lists subfolders
    // too) rather than from the tree; a refresh lists the same way.
    bool m_recurseAllowed = false;
    // A folder was selected in the tree while a listing ran: list it when that one returns.
    bool m_selectionPending = false;
    // The folder tree is dropping rows, and whether that moved its current item.
    bool m_treeRowsRemoving = false;
    bool m_treeCurrentMoved = false;
    int m_listingSliceMs;
    int m_renameSliceMs;
    // The window was asked to close during a long run: it closes once the run is done.
    bool m_closePending = false;
    const Clock &m_timeSource;
    LivePreview *m_live = nullptr;
    // The preview as you type under way, which the next edit cancels.
    PreviewRun *m_livePreviewRun = nullptr;
    // The window itself writes the method's fields (corrections, a step shown): no edit.
    bool m_fillingFields = false;

private:
    // Controls by their names; tests and other windows find them by these object names.
    QGroupBox *fmeSearch = nullptr;
    QLineEdit *txtAddress = nullptr;
    QComboBox *cmbFilterPattern = nullptr;
    QRadioButton *optSearchFiles = nullptr;
    QRadioButton *optSearchFolders = nullptr;
    QCheckBox *chkSearchIncSubFlder = nullptr;
    QCheckBox *chkShowHidden = nullptr;
    QCheckBox *chkResetOnEachFolder = nullptr;
    QCheckBox *chkNumberRepeats = nullptr;
    QCheckBox *chkCompanions = nullptr;
    QPushButton *cmdSearch = nullptr;
    QSplitter *spSplitter = nullptr;
    QTreeView *ftv = nullptr;
    QFileSystemModel *m_folders = nullptr;
    FolderTreeModel *m_tree = nullptr; // m_folders as the tree shows it
    QPushButton *cmdSelectAll = nullptr;
    QPushButton *cmdDeselectAll = nullptr;
    QPushButton *cmdInvertSelection = nullptr;
    QLineEdit *txtSteps = nullptr;
    QLineEdit *txtStartStepsFrom = nullptr;
    UpDownControl *udSteps = nullptr;
    UpDownControl *udStartStepsFrom = nullptr;
    UpDownControl *udMoveUpDown = nullptr;
    QPushButton *cmdPreview = nullptr;
    QPushButton *cmdApply = nullptr;
    QPushButton *cmdUndo = nullptr;
    QPushButton *cmdReset = nullptr;
    QPushButton *cmdExit = nullptr;
    QMenu *mnuPopup = nullptr;
    FileGridView *m_vsFiles = nullptr;
    MethodTabs *m_tabFN = nullptr;
    StepsList *m_stepsList = nullptr;
    QMenu *m_recipes = nullptr;
    // The recipe the steps were opened from or saved as; empty once they are changed by hand.
    QString m_recipeName;
    TagEditor *m_tagEditor = nullptr;
    // What the mask editor keeps between openings.
    MaskEditor m_maskEditor;
    QLabel *m_statusMessage = nullptr;
    QLabel *m_statusFiles = nullptr;
    QLabel *m_statusClock = nullptr;
    QTimer *m_clock = nullptr;
    QAction *m_open = nullptr;
    QAction *m_properties = nullptr;
    QAction *m_showFolder = nullptr;
    QAction *m_viewLog = nullptr;
    QString m_lastLog;
    // Brings the tree's current folder back into view while the tree is still loading.
    QPointer<QObject> m_treeScroller;
    // The forms of the search area, the selection tools and the command buttons.
    std::unique_ptr<Ui::SearchArea> m_searchArea;
    std::unique_ptr<Ui::SelectionArea> m_selectionArea;
    std::unique_ptr<Ui::CommandButtons> m_commandButtons;
};

} // namespace corvane
