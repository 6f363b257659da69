#include "frmMain.h"

#include "DialogScreenFit.h"
#include "FileGridView.h"
#include "FolderTreeModel.h"
#include "LivePreview.h"
#include "MethodTabs.h"
#include "ProgramFiles.h"
#include "Prompter.h"
#include "RuleValidator.h"
#include "ScreenFit.h"
#include "StepsList.h"
#include "TagEditor.h"
#include "ThemeIcons.h"
#include "UpDownControl.h"
#include "common/CommandOutcome.h"
#include "common/ShellActionMessages.h"
#include "common/StatusPanels.h"
#include "discovery/FolderListing.h"
#include "discovery/OpenRequest.h"
#include "discovery/SelectionSteps.h"
#include "discovery/TypedAddress.h"
#include "dlgHistory.h"
#include "dlgMaskEditor.h"
#include "dlgPreferences.h"
#include "dlgSettings.h"
#include "dlgViewLog.h"
#include "engine/Companions.h"
#include "engine/MethodTable.h"
#include "engine/PreviewRun.h"
#include "engine/Recipe.h"
#include "engine/ResetOnEachFolder.h"
#include "engine/methods/ListMethod.h"
#include "execution/ApplyRun.h"
#include "execution/InPlaceRename.h"
#include "execution/UndoRun.h"
#include "files/ItemPath.h"
#include "frmAbout.h"
#include "history/History.h"
#include "history/HistoryBatch.h"
#include "history/HistoryUndo.h"
#include "pages/ListPage.h"
#include "pages/TagEditorBox.h"
#include "settings/ProgramSettings.h"
#include "settings/SaveSettings.h"
#include "ui_CommandButtons.h"
#include "ui_SearchArea.h"
#include "ui_SelectionArea.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolTip>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace corvane {

namespace {

constexpr int kMinimumHeightTwips = 6000;
constexpr int kSearchFrameMarginTwips = 200;
constexpr int kSplitterTreeTwips = 3500;
constexpr int kSplitterGridTwips = 2500;
constexpr int kSelectionSpinMaximum = 99999;
// A listing slice hands its rows to the grid and the view takes them in after it: together
// they stay under the 50 ms in which a window still feels at once.
constexpr int kListingSliceMs = 40;
constexpr int kMinimumGridRows = 3;
constexpr int kRenameSliceMs = 50;

} // namespace

frmMain::frmMain(ProgramSettings &settings, QString settingsPath, Prompter &prompter,
                 const Clock &clock, QWidget *parent)
    : QMainWindow(parent), m_settings(settings), m_settingsPath(std::move(settingsPath)),
      m_prompter(prompter),
      m_runs(*this, [this](const QString &text) { SetStatus(text, messagePanel()); }),
      m_listingSliceMs(kListingSliceMs), m_renameSliceMs(kRenameSliceMs), m_timeSource(clock),
      m_searchArea(std::make_unique<Ui::SearchArea>()),
      m_selectionArea(std::make_unique<Ui::SelectionArea>()),
      m_commandButtons(std::make_unique<Ui::CommandButtons>())
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(programTitle());
    setWindowIcon(QIcon::fromTheme(QStringLiteral("org.corvane.Corvane"),
                                   themeIcon(QStringLiteral("edit-rename"), QStyle::SP_FileIcon)));

    buildMenus();
    setAcceptDrops(true);

    // On a screen too small for the whole window (a high scale on a small display) the areas
    // scroll rather than overlap or hang off the screen.
    auto *scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("scrMain"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    auto *central = new QWidget(scroller);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addWidget(buildSearchArea());

    // Folder tree on the left, the grid with its selection tools on the right.
    spSplitter = new QSplitter(Qt::Horizontal, central);
    spSplitter->setObjectName(QStringLiteral("spSplitter"));
    m_folders = new QFileSystemModel(this);
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_folders->setRootPath(QDir::rootPath());
    m_tree = new FolderTreeModel(m_folders, this);
    // Every dialog of the window, message boxes and file choosers included, stays on the screen.
    qApp->installEventFilter(new DialogScreenFit(this));
    // A folder that another program deletes or renames takes the tree's current item along to
    // a neighbour. That is no choice of the user's and must not list another folder over the
    // grid, least of all while Apply or Set Tag works through its rows. Connected before the
    // view is, so the flag is up when the view moves its current item.
    connect(m_tree, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this] { m_treeRowsRemoving = true; });
    connect(m_tree, &QAbstractItemModel::rowsRemoved, this, [this] {
        m_treeRowsRemoving = false;
        if (m_treeCurrentMoved) {
            m_treeCurrentMoved = false;
            // Nothing stays marked as chosen, so a click on any folder lists it.
            ftv->selectionModel()->clearCurrentIndex();
        }
    });
    ftv = new QTreeView(spSplitter);
    ftv->setObjectName(QStringLiteral("ftv"));
    ftv->setModel(m_tree);
    for (int column = 1; column < m_folders->columnCount(); ++column)
        ftv->hideColumn(column);
    ftv->setHeaderHidden(true);
    ftv->setUniformRowHeights(true);
    ftv->setMinimumWidth(twips(2400));

    auto *gridPane = new QWidget(spSplitter);
    auto *gridLayout = new QVBoxLayout(gridPane);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    m_vsFiles = new FileGridView(gridPane);
    m_vsFiles->setGrid(&m_grid);
    // Appearance first, then the columns, as the grid is set up when the window loads.
    m_vsFiles->applyGridSettings(m_settings, false);
    m_vsFiles->setupGridColumns(m_settings);
    // However small the window, the grid keeps room for a few rows below its header; no more, so
    // that on a low screen the command buttons below it stay in view.
    m_vsFiles->setMinimumHeight(m_vsFiles->horizontalHeader()->sizeHint().height() +
                                kMinimumGridRows *
                                    m_vsFiles->verticalHeader()->defaultSectionSize() +
                                2 * m_vsFiles->frameWidth());
    gridLayout->addWidget(m_vsFiles, 1);
    // The selection tools scroll sideways rather than hold the window wider than a small or
    // scaled screen, so the command buttons and Search stay in view.
    auto *selectionScroller = new QScrollArea(gridPane);
    selectionScroller->setObjectName(QStringLiteral("scrSelection"));
    selectionScroller->setFrameShape(QFrame::NoFrame);
    selectionScroller->setFocusPolicy(Qt::NoFocus);
    selectionScroller->setWidgetResizable(true);
    selectionScroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QWidget *selection = buildSelectionArea();
    selectionScroller->setWidget(selection);
    selectionScroller->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    selectionScroller->setFixedHeight(
        selection->sizeHint().height() +
        selectionScroller->horizontalScrollBar()->sizeHint().height());
    gridLayout->addWidget(selectionScroller);
    spSplitter->addWidget(ftv);
    spSplitter->addWidget(gridPane);
    spSplitter->setStretchFactor(0, 0);
    spSplitter->setStretchFactor(1, 1);
    spSplitter->setSizes({twips(kSplitterTreeTwips), twips(kSplitterGridTwips) * 4});
    spSplitter->setChildrenCollapsible(false);
    layout->addWidget(spSplitter, 1);

    auto *bottom = new QHBoxLayout;
    m_tabFN = new MethodTabs(m_settings, m_timeSource, central);
    m_tagEditor =
        new TagEditor(m_runs, m_grid, *m_vsFiles, m_tabFN->tagEditor(), m_settings, m_prompter);
    // On a narrow screen (or at a large scale) the method area scrolls, so that the Steps list
    // and the command buttons beside it stay in reach.
    auto *methodArea = new QScrollArea(central);
    methodArea->setObjectName(QStringLiteral("scrMethods"));
    methodArea->setFrameShape(QFrame::NoFrame);
    methodArea->setWidgetResizable(true);
    methodArea->setWidget(m_tabFN);
    methodArea->setMinimumWidth(twips(5000));
    bottom->addWidget(methodArea, 1);
    m_stepsList = new StepsList(central);
    bottom->addWidget(m_stepsList);
    QWidget *buttons = buildButtons();
    bottom->addWidget(buttons);
    // Where the window is low the tabs scroll inside their own area: the row below the grid
    // is held no higher than the button column needs.
    methodArea->setMinimumHeight(qMin(m_tabFN->minimumSizeHint().height() +
                                          methodArea->horizontalScrollBar()->sizeHint().height(),
                                      buttons->minimumSizeHint().height()));
    layout->addLayout(bottom);
    scroller->setWidget(central);
    setCentralWidget(scroller);

    buildStatusBar();
    buildPopupMenu();

    // A click on another tab also changes the current one; only a click on the selected tab
    // needs handling of its own, or the tab's work would run twice.
    connect(m_tabFN->tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
        if (index == m_tabFN->currentIndex())
            tabActivated(index);
    });
    connect(m_tabFN, &QTabWidget::currentChanged, this, &frmMain::tabActivated);
    connect(m_tabFN->settingsButton(), &QPushButton::clicked, this, &frmMain::showSettings);
    connect(m_tabFN->listPage().loadButton(), &QPushButton::clicked, this, &frmMain::loadListNames);
    connect(m_stepsList, &StepsList::addRequested, this, [this] {
        MethodParameters step = m_tabFN->parameters();
        step.chkResetOnEachFolder = chkResetOnEachFolder->isChecked();
        m_stepsList->addStep(step);
    });
    m_stepsList->setTabFields([this] {
        MethodParameters tabs = m_tabFN->parameters();
        tabs.chkResetOnEachFolder = chkResetOnEachFolder->isChecked();
        return tabs;
    });
    connect(m_stepsList, &StepsList::stepSelected, this, [this](const MethodParameters &step) {
        const QScopedValueRollback filling(m_fillingFields, true);
        m_tabFN->showStep(step);
    });
    // Another batch of steps: the preview no longer shows what Apply would do.
    connect(m_stepsList, &StepsList::stepsChanged, this, [this] {
        m_session.parametersEdited(m_grid);
        // Changed by hand, the steps are no longer the recipe they came from.
        m_recipeName.clear();
        m_session.tabClicked();
        updateCommandButtons();
        previewAsYouType();
    });
    m_live = new LivePreview(this, [this] { runLivePreview(); });
    m_runs.setCommandView(commandView());
    connect(m_tabFN, &MethodTabs::fieldsEdited, this, &frmMain::parametersEdited);
    connect(chkResetOnEachFolder, &QCheckBox::toggled, this, &frmMain::parametersEdited);
    connect(chkNumberRepeats, &QCheckBox::toggled, this, &frmMain::parametersEdited);
    connect(m_tabFN->maskEditorButton(), &QPushButton::clicked, this, &frmMain::showMaskEditor);
    connect(m_tabFN->tagEditor().setTagButton(), &QPushButton::clicked, this,
            &frmMain::setTagClicked);
    connect(m_tabFN->tagEditor().fromNamesButton(), &QPushButton::clicked, this, [this] {
        if (m_runs.running())
            return;
        m_tagEditor->FromNames(m_session.CurrentFolder());
        if (m_closePending)
            close();
    });
    connect(m_vsFiles, &FileGridView::popupRequested, this, &frmMain::showPopup);
    connect(m_vsFiles, &FileGridView::currentRowChanged, this, &frmMain::currentRowChanged);
    connect(m_vsFiles, &FileGridView::rowsRearranged, this, &frmMain::gridRearranged);
    // Records of a preview belong to the rows ticked at that moment: a change of the ticks
    // disables Apply, as a sort does.
    connect(&m_grid, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &first, const QModelIndex &last) {
                if (first.column() <= FileGrid::Selected && last.column() >= FileGrid::Selected)
                    gridRearranged();
            });
    connect(m_vsFiles, &FileGridView::moveRequested, this, &frmMain::moveCheckedRows);
    connect(m_vsFiles->gridDelegate(), &GridDelegate::renameRequested, this,
            &frmMain::renameRequested);
    m_vsFiles->gridDelegate()->setNewNamesEditable(
        [this] { return !m_runs.running() && m_session.applyAllowed(m_grid); });
    connect(m_vsFiles->gridDelegate(), &GridDelegate::newNameTyped, this,
            [this](int row, const QString &name) {
                PreviewOutcome outcome;
                if (!m_session.typeNewName(m_grid, row, name, outcome))
                    return;
                for (const QString &text : outcome.statusTexts)
                    SetStatus(text, messagePanel());
            });
    // The start folder, shown in the tree; the program lists it once the window is up.
    if (showFolderInTree(m_settings.StartupFolder))
        selectFolder(m_tree->filePath(ftv->currentIndex()), false);
    connect(ftv->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (m_treeRowsRemoving)
                    m_treeCurrentMoved = true;
                else if (current.isValid())
                    selectFolder(m_tree->filePath(current));
            });

    setTabOrder();
    m_tabFN->selectTab(MethodTab::AlphaNumeric);
    updateCommandButtons();
    // Opening the window is no edit: the first preview waits for the user.
    m_live->stop();

    // The window never gets narrower than its search area, nor lower than 6000 twips, nor so
    // small that its controls would overlap.
    const QSize content = QMainWindow::minimumSizeHint();
    const int minimumWidth =
        qMax(fmeSearch->minimumSizeHint().width() + twips(kSearchFrameMarginTwips) + 12,
             content.width());
    setMinimumSize(minimumWidth, qMax(twips(kMinimumHeightTwips), content.height()));
    // The first start shows every area whole, the Steps list beside the tabs included, where
    // the screen has room for it, up to 1400 x 900 unless the controls need more; smaller, it
    // scrolls. Later starts restore the user's own geometry.
    const QSize chrome(2 * scroller->frameWidth() +
                           scroller->verticalScrollBar()->sizeHint().width(),
                       2 * scroller->frameWidth() + menuBar()->sizeHint().height() + 24 +
                           statusBar()->sizeHint().height());
    const QSize least = central->minimumSizeHint() + chrome;
    // The method area scrolls when it must; where there is room it shows its tabs whole.
    const int methodsHidden =
        qMax(0, m_tabFN->minimumSizeHint().width() - methodArea->sizeHint().width());
    const QSize whole = central->sizeHint().expandedTo(central->minimumSizeHint()) + chrome +
                        QSize(methodsHidden, 0);
    fitIntoScreen(this, whole
                            .expandedTo(QSize(std::max({minimumWidth, 1000, least.width()}),
                                              qMax(minimumHeight(), 760)))
                            .boundedTo(QSize(std::max({minimumWidth, 1400, least.width()}),
                                             qMax(minimumHeight(), 900))));
}

bool frmMain::showFolderInTree(const QString &folder)
{
    const QModelIndex index = m_tree->index(folder);
    if (!index.isValid())
        return false;
    {
        // Only the tree moves here; the caller decides whether the folder is listed.
        const QSignalBlocker quiet(ftv->selectionModel());
        ftv->setCurrentIndex(index);
    }
    ftv->viewport()->update();
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
        ftv->expand(parent);
    ftv->scrollTo(index, QAbstractItemView::PositionAtCenter);
    // The tree reads folders in the background; once the folder's own parent is in, the folder
    // is brought into view again.
    delete m_treeScroller;
    const QString parentPath = m_tree->filePath(index.parent());
    m_treeScroller = new QObject(this);
    QObject *scroller = m_treeScroller;
    connect(m_folders, &QFileSystemModel::directoryLoaded, scroller,
            [this, parentPath, scroller](const QString &loaded) {
                // After the tree has laid out (and sorted) the rows it just received.
                QTimer::singleShot(100, this, [this] {
                    if (ftv->currentIndex().isValid())
                        ftv->scrollTo(ftv->currentIndex(), QAbstractItemView::PositionAtCenter);
                });
                if (loaded == parentPath)
                    scroller->deleteLater();
            });
    return true;
}

bool frmMain::openPaths(const QStringList &given)
{
    if (m_runs.running())
        return false;
    // A recipe file is opened into the Steps list; the other paths are listed.
    QStringList paths;
    for (const QString &path : given) {
        if (path.endsWith(recipeSuffix()) && QFileInfo(path).isFile())
            openRecipe(path);
        else
            paths << path;
    }
    if (paths.isEmpty())
        return false;
    // Many thousands of paths take a while to look up: the window repaints meanwhile.
    OpenRequestRun finding(paths);
    m_runs.restoreFocus(m_runs.run(finding, listingLook()));
    if (finding.cancelled())
        return false;
    const OpenRequest &request = finding.request();
    if (request.kind == OpenRequest::Kind::Folder) {
        // A hidden file named on purpose is listed, not left out by the search options.
        for (const QString &name : request.names) {
            if (name.startsWith(QLatin1Char('.')))
                chkShowHidden->setChecked(true);
        }
        if (!request.names.isEmpty())
            optSearchFiles->setChecked(true);
        showFolderInTree(request.folder);
        selectFolder(request.folder, false);
        listSelectedFolder();
        if (!request.names.isEmpty()) {
            tickOnly(m_grid, request.folder, request.names);
            gridRearranged();
        }
    } else if (request.kind == OpenRequest::Kind::Items) {
        showFolderInTree(request.folder);
        selectFolder(request.folder, false);
        // Many thousands of named items take a while: their rows come a slice at a time, and
        // the Files panel counts them meanwhile.
        RequestedItemsListing listing(m_grid, request, m_typeNames);
        BusyLook look = listingLook();
        look.sliceDone = [this, &listing] { SetStatus(listing.filesText(), filesPanel()); };
        m_runs.runCommand(listing, look, [this](const CommandOutcome &) { m_session.listed(); });
        m_tagEditor->folderListed(m_vsFiles->currentRow(),
                                  m_tabFN->selectedTab() == MethodTab::ID3Tag);
    }
    if (const std::optional<UserMessage> missing = missingPathsMessage(request))
        m_prompter.showMessage(this, *missing);
    return request.kind != OpenRequest::Kind::Nothing;
}

void frmMain::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *dragged = event->mimeData();
    if (!m_runs.running() && dragged->hasUrls() && !droppedPaths(dragged).isEmpty())
        event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent *event)
{
    const QStringList paths = droppedPaths(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    // After the drag has ended, so the file manager is not kept waiting by the listing.
    QTimer::singleShot(0, this, [this, paths] { openPaths(paths); });
}

QStringList frmMain::droppedPaths(const QMimeData *data)
{
    QStringList paths;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

frmMain::~frmMain() = default;

void frmMain::buildMenus()
{
    QMenu *file = menuBar()->addMenu(tr("File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    m_open =
        file->addAction(themeIcon(QStringLiteral("document-open"), QStyle::SP_DialogOpenButton),
                        tr("Open"), this, &frmMain::openCurrentItem);
    m_open->setObjectName(QStringLiteral("mnuOpen"));
    m_properties = file->addAction(
        themeIcon(QStringLiteral("document-properties"), QStyle::SP_FileDialogInfoView),
        tr("Properties..."), this, &frmMain::showCurrentItemProperties);
    m_properties->setObjectName(QStringLiteral("mnuProperties"));
    m_showFolder =
        file->addAction(themeIcon(QStringLiteral("folder-open"), QStyle::SP_DirOpenIcon),
                        tr("Show Containing Folder"), this, &frmMain::showCurrentItemFolder);
    m_showFolder->setObjectName(QStringLiteral("mnuShowContainingFolder"));
    file->addSeparator();
    file->addAction(themeIcon(QStringLiteral("document-open"), QStyle::SP_DialogOpenButton),
                    tr("Open Recipe..."), this, &frmMain::openRecipeClicked)
        ->setObjectName(QStringLiteral("mnuOpenRecipe"));
    file->addAction(themeIcon(QStringLiteral("document-save-as"), QStyle::SP_DialogSaveButton),
                    tr("Save Recipe..."), this, &frmMain::saveRecipeClicked)
        ->setObjectName(QStringLiteral("mnuSaveRecipe"));
    m_recipes = file->addMenu(tr("Recipes"));
    m_recipes->setObjectName(QStringLiteral("mnuRecipes"));
    // The saved recipes as they are when the menu opens.
    connect(m_recipes, &QMenu::aboutToShow, this, &frmMain::fillRecipesMenu);
    file->addSeparator();
    QAction *history =
        file->addAction(themeIcon(QStringLiteral("document-open-recent"), QStyle::SP_BrowserReload),
                        tr("Rename &History..."), this, &frmMain::showRenameHistory);
    history->setObjectName(QStringLiteral("mnuRenameHistory"));
    // The history and the last log both look back at what was renamed: one group.
    m_viewLog = file->addAction(themeIcon(QStringLiteral("text-x-generic"), QStyle::SP_FileIcon),
                                tr("View Last Rename Log"), this, &frmMain::showLastLog);
    m_viewLog->setObjectName(QStringLiteral("mnuViewLastLog"));
    m_viewLog->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    m_viewLog->setEnabled(false);
    file->addSeparator();
    QAction *preferences = file->addAction(
        themeIcon(QStringLiteral("preferences-system"), QStyle::SP_FileDialogDetailedView),
        tr("Preferences..."), this, &frmMain::showPreferences);
    preferences->setObjectName(QStringLiteral("mnuPreferences"));
    file->addSeparator();
    QAction *exit =
        file->addAction(themeIcon(QStringLiteral("application-exit"), QStyle::SP_DialogCloseButton),
                        tr("E&xit"), this, &QWidget::close);
    exit->setObjectName(QStringLiteral("mnuExit"));

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->addAction(themeIcon(QStringLiteral("applications-internet"), QStyle::SP_DriveNetIcon),
                    tr("Internet Support Page"), this, [this] { openSupportPage(); })
        ->setObjectName(QStringLiteral("mnuSupport"));
    help->addAction(themeIcon(QStringLiteral("tools-report-bug"), QStyle::SP_MessageBoxWarning),
                    tr("Report Corvane bug"), this,
                    [this] { openProgramFile(bugReportFileName(), ShellAction::ReportBug); })
        ->setObjectName(QStringLiteral("mnuReportBug"));
    QAction *contents = help->addAction(
        themeIcon(QStringLiteral("help-contents"), QStyle::SP_DialogHelpButton), tr("Corvane Help"),
        this, [this] { openProgramFile(helpFileName(), ShellAction::Help); });
    contents->setObjectName(QStringLiteral("mnuHelpContents"));
    contents->setShortcut(QKeySequence::HelpContents);
    help->addSeparator();
    help->addAction(themeIcon(QStringLiteral("help-about"), QStyle::SP_MessageBoxInformation),
                    tr("&About..."), this, &frmMain::showAbout)
        ->setObjectName(QStringLiteral("mnuAbout"));
}

QWidget *frmMain::buildSearchArea()
{
    m_searchArea->setupUi(fmeSearch = new QGroupBox(this));
    txtAddress = m_searchArea->txtAddress;
    cmbFilterPattern = m_searchArea->cmbFilterPattern;
    optSearchFiles = m_searchArea->optSearchFiles;
    optSearchFolders = m_searchArea->optSearchFolders;
    chkSearchIncSubFlder = m_searchArea->chkSearchIncSubFlder;
    chkShowHidden = m_searchArea->chkShowHidden;
    chkResetOnEachFolder = m_searchArea->chkResetOnEachFolder;
    cmdSearch = m_searchArea->cmdSearch;
    // The Address box takes a typed path, completed from the file system, and lists it on
    // Enter. It is reached by a click or Ctrl+L, as in a file manager, but it is no stop on the
    // way through the window: the window's first focus goes to the folder tree.
    auto *completer = new QCompleter(this);
    auto *completions = new QFileSystemModel(completer);
    completions->setFilter(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    completions->setRootPath(QString());
    completer->setModel(completions);
    completer->setCaseSensitivity(Qt::CaseSensitive);
    txtAddress->setCompleter(completer);
    connect(txtAddress, &QLineEdit::returnPressed, this, &frmMain::addressEntered);
    auto *focusAddress = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
    connect(focusAddress, &QShortcut::activated, this, [this] {
        txtAddress->setFocus(Qt::ShortcutFocusReason);
        txtAddress->selectAll();
    });
    chkResetOnEachFolder->setText(resetOnEachFolderCaption(MethodTab::AlphaNumeric));
    chkResetOnEachFolder->setVisible(false);
    cmdSearch->setIcon(themeIcon(QStringLiteral("edit-find"), QStyle::SP_FileDialogContentsView));

    connect(optSearchFiles, &QRadioButton::toggled, this, &frmMain::searchOptionChanged);
    connect(chkSearchIncSubFlder, &QCheckBox::clicked, this, [this](bool checked) {
        showResetBox(resetBoxAfterSubfolderClick(resetBox(), m_tabFN->selectedTab(), checked));
    });
    connect(cmdSearch, &QPushButton::clicked, this, &frmMain::searchClicked);
    return fmeSearch;
}

QWidget *frmMain::buildSelectionArea()
{
    auto *frame = new QWidget(this);
    m_selectionArea->setupUi(frame);
    cmdSelectAll = m_selectionArea->cmdSelectAll;
    cmdDeselectAll = m_selectionArea->cmdDeselectAll;
    cmdInvertSelection = m_selectionArea->cmdInvertSelection;
    txtSteps = m_selectionArea->txtSteps;
    txtStartStepsFrom = m_selectionArea->txtStartStepsFrom;
    udSteps = m_selectionArea->udSteps;
    udStartStepsFrom = m_selectionArea->udStartStepsFrom;
    udMoveUpDown = m_selectionArea->udMoveUpDown;
    cmdSelectAll->setIcon(
        themeIcon(QStringLiteral("edit-select-all"), QStyle::SP_DialogApplyButton));
    cmdDeselectAll->setIcon(
        themeIcon(QStringLiteral("edit-select-none"), QStyle::SP_DialogCancelButton));
    cmdInvertSelection->setIcon(
        themeIcon(QStringLiteral("edit-select-invert"), QStyle::SP_BrowserReload));
    applyRule(txtSteps, InputRule::Digits);
    udSteps->setBuddy(txtSteps);
    udSteps->setRange(0, kSelectionSpinMaximum);
    applyRule(txtStartStepsFrom, InputRule::Digits);
    udStartStepsFrom->setBuddy(txtStartStepsFrom);
    udStartStepsFrom->setRange(1, kSelectionSpinMaximum);
    udMoveUpDown->setFixedHeight(txtSteps->sizeHint().height() + 6);

    connect(cmdSelectAll, &QPushButton::clicked, this,
            [this] { m_grid.setAllChecks(GridRow::Check::Checked); });
    connect(cmdDeselectAll, &QPushButton::clicked, this,
            [this] { m_grid.setAllChecks(GridRow::Check::Unchecked); });
    connect(cmdInvertSelection, &QPushButton::clicked, this, [this] { m_grid.invertChecks(); });
    connect(txtSteps, &QLineEdit::textChanged, this, [this] { stepsChanged(false); });
    connect(txtStartStepsFrom, &QLineEdit::textChanged, this, [this] { stepsChanged(true); });
    connect(udMoveUpDown, &UpDownControl::steppedUp, this, [this] { moveCheckedRows(true); });
    connect(udMoveUpDown, &UpDownControl::steppedDown, this, [this] { moveCheckedRows(false); });
    return frame;
}

QWidget *frmMain::buildButtons()
{
    auto *frame = new QWidget(this);
    m_commandButtons->setupUi(frame);
    cmdPreview = m_commandButtons->cmdPreview;
    cmdApply = m_commandButtons->cmdApply;
    cmdUndo = m_commandButtons->cmdUndo;
    cmdReset = m_commandButtons->cmdReset;
    cmdExit = m_commandButtons->cmdExit;
    chkNumberRepeats = m_commandButtons->chkNumberRepeats;
    chkCompanions = m_commandButtons->chkCompanions;
    chkCompanions->setChecked(m_settings.RenameCompanions != 0);
    connect(chkCompanions, &QCheckBox::toggled, this, &frmMain::companionsToggled);
    cmdPreview->setText(previewCaption());
    cmdPreview->setIcon(
        themeIcon(QStringLiteral("document-preview"), QStyle::SP_FileDialogContentsView));
    cmdApply->setIcon(themeIcon(QStringLiteral("dialog-ok-apply"), QStyle::SP_DialogApplyButton));
    cmdUndo->setIcon(themeIcon(QStringLiteral("edit-undo"), QStyle::SP_ArrowBack));
    cmdReset->setIcon(themeIcon(QStringLiteral("edit-clear"), QStyle::SP_DialogResetButton));
    cmdExit->setIcon(themeIcon(QStringLiteral("application-exit"), QStyle::SP_DialogCloseButton));
    connect(cmdPreview, &QPushButton::clicked, this, &frmMain::previewClicked);
    connect(cmdApply, &QPushButton::clicked, this, &frmMain::applyClicked);
    connect(cmdUndo, &QPushButton::clicked, this, &frmMain::undoClicked);
    connect(cmdReset, &QPushButton::clicked, this, [this] { ResetMethod(m_tabFN->selectedTab()); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    return frame;
}

void frmMain::buildStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("sbGeneral"));
    auto panel = [bar](const QString &key, int stretch) {
        auto *label = new QLabel(bar);
        label->setObjectName(key);
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        label->setContentsMargins(4, 0, 4, 0);
        bar->addPermanentWidget(label, stretch);
        return label;
    };
    m_statusMessage = panel(messagePanel(), 4);
    m_statusFiles = panel(filesPanel(), 1);
    m_statusClock = panel(clockPanel(), 0);
    m_statusFiles->setMinimumWidth(140);
    m_statusFiles->installEventFilter(this);
    m_clock = new QTimer(this);
    auto tick = [this] {
        m_statusClock->setText(
            QLocale::system().toString(QTime::currentTime(), QLocale::ShortFormat));
    };
    connect(m_clock, &QTimer::timeout, this, tick);
    tick();
    m_clock->start(1000);
}

void frmMain::buildPopupMenu()
{
    mnuPopup = new QMenu(this);
    mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
    mnuPopup->addAction(m_open->icon(), tr("Open"), this, &frmMain::openCurrentItem);
    mnuPopup->addSeparator();
    mnuPopup->addAction(m_properties->icon(), tr("Properties"), this,
                        &frmMain::showCurrentItemProperties);
    mnuPopup->addAction(m_showFolder->icon(), tr("Show Containing Folder"), this,
                        &frmMain::showCurrentItemFolder);
    mnuPopup->addSeparator();
    mnuPopup->addAction(cmdSelectAll->icon(), tr("Select All"), cmdSelectAll, &QPushButton::click);
    mnuPopup->addAction(cmdDeselectAll->icon(), tr("Deselect All"), cmdDeselectAll,
                        &QPushButton::click);
    mnuPopup->addAction(cmdInvertSelection->icon(), tr("Invert Selection"), cmdInvertSelection,
                        &QPushButton::click);
}

void frmMain::setTabOrder()
{
    // Top to bottom, left to right, as the areas stand on screen.
    const QList<QWidget *> order = {cmbFilterPattern,
                                    cmdSearch,
                                    optSearchFiles,
                                    optSearchFolders,
                                    chkSearchIncSubFlder,
                                    chkShowHidden,
                                    chkResetOnEachFolder,
                                    ftv,
                                    m_vsFiles,
                                    cmdSelectAll,
                                    cmdDeselectAll,
                                    cmdInvertSelection,
                                    txtSteps,
                                    txtStartStepsFrom,
                                    m_tabFN,
                                    cmdPreview,
                                    cmdApply,
                                    cmdUndo,
                                    cmdReset,
                                    cmdExit,
                                    chkNumberRepeats,
                                    chkCompanions};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void frmMain::SetStatus(const QString &text, const QString &panelKey)
{
    if (panelKey == messagePanel())
        m_statusMessage->setText(text);
    else if (panelKey == filesPanel())
        m_statusFiles->setText(text);
    else if (panelKey == clockPanel())
        m_statusClock->setText(text);
}

QString frmMain::statusText(const QString &panelKey) const
{
    if (panelKey == messagePanel())
        return m_statusMessage->text();
    if (panelKey == filesPanel())
        return m_statusFiles->text();
    if (panelKey == clockPanel())
        return m_statusClock->text();
    return {};
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_statusFiles && event->type() == QEvent::ToolTip)
        m_statusFiles->setToolTip(filesPanelToolTip(m_timeSource.now().date()));
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::clickTab(int index)
{
    if (index < 0 || index >= kMethodTabCount)
        return;
    if (m_tabFN->currentIndex() != index)
        m_tabFN->setCurrentIndex(index);
    else
        tabActivated(index);
}

void frmMain::tabActivated(int index)
{
    if (index < 0 || index >= kMethodTabCount)
        return;
    const auto tab = static_cast<MethodTab>(index);
    m_session.tabClicked();
    updateCommandButtons();
    showResetBox(resetBoxAfterTabClick(resetBox(), tab, chkSearchIncSubFlder->isChecked()));
    previewAsYouType();
    if (tab == MethodTab::ID3Tag)
        m_tagEditor->tagTabSelected(m_vsFiles->currentRow());
}

ResetOnEachFolderBox frmMain::resetBox() const
{
    return {!chkResetOnEachFolder->isHidden(), chkResetOnEachFolder->isChecked(),
            chkResetOnEachFolder->text()};
}

void frmMain::showResetBox(const ResetOnEachFolderBox &box)
{
    chkResetOnEachFolder->setText(box.caption);
    chkResetOnEachFolder->setChecked(box.checked);
    chkResetOnEachFolder->setVisible(box.visible);
}

void frmMain::ResetMethod(MethodTab tab)
{
    // Names typed over the preview give way to the previewed ones, before the emptied fields
    // leave that preview stale.
    PreviewOutcome outcome;
    if (m_session.clearTypedNames(m_grid, outcome)) {
        for (const QString &text : outcome.statusTexts)
            SetStatus(text, messagePanel());
    }
    m_tabFN->resetTab(tab);
}

void frmMain::updateCommandButtons()
{
    cmdPreview->setText(m_session.cmdPreviewCaption());
    cmdApply->setEnabled(m_session.cmdApplyEnabled());
    cmdUndo->setEnabled(m_session.cmdUndoEnabled());
}

void frmMain::gridRearranged()
{
    // Rows sorted, moved or ticked anew: the preview no longer matches them.
    if (!m_session.applyAllowed(m_grid))
        m_session.parametersEdited(m_grid);
    m_session.gridChanged(m_grid);
    updateCommandButtons();
    previewAsYouType();
}

void frmMain::selectFolder(const QString &folder, bool list)
{
    // The tree can move its current folder by itself while Apply renames items below it; the
    // rows being renamed must stay listed.
    if (isRenaming())
        return;
    m_session.folderSelected(folder);
    txtAddress->setText(QDir::toNativeSeparators(m_session.CurrentFolder()));
    m_recurseAllowed = false;
    updateCommandButtons();
    m_tagEditor->folderChosen();
    if (!list)
        return;
    if (m_runs.cancel()) {
        // The user moved on to another folder: stop the running listing and list the new one
        // once it has returned, so two listings never fill the grid at the same time.
        m_selectionPending = true;
        return;
    }
    listSelectedFolder();
}

void frmMain::addressEntered()
{
    if (isRenaming())
        return;
    const Result<QString> folder = folderFromAddress(txtAddress->text(), m_session.CurrentFolder());
    if (!folder) {
        // Nothing else changes: the grid, the tree and the listed folder stay as they were.
        SetStatus(folder.error(), messagePanel());
        return;
    }
    showFolderInTree(folder.value());
    selectFolder(folder.value());
}

void frmMain::listSelectedFolder()
{
    if (runListing()) {
        cmbFilterPattern->setCurrentIndex(0);
        m_tagEditor->folderListed(m_vsFiles->currentRow(),
                                  m_tabFN->selectedTab() == MethodTab::ID3Tag);
    }
}

bool frmMain::runListing()
{
    // No folder chosen yet (a start folder that does not exist): nothing to list.
    if (m_runs.running() || m_session.CurrentFolder().isEmpty())
        return false;
    SearchOptions options;
    options.folder = m_session.CurrentFolder();
    options.listFolders = optSearchFolders->isChecked();
    options.includeSubfolders = chkSearchIncSubFlder->isChecked();
    options.recurseAllowed = m_recurseAllowed;
    options.showHidden = chkShowHidden->isChecked();
    options.filterText = cmbFilterPattern->currentText();
    options.clearGrid = true;

    FolderListing job(options, m_grid, &m_typeNames);
    BusyLook look = listingLook();
    look.sliceDone = [this, &job] {
        if (!job.messageText().isEmpty())
            SetStatus(job.messageText(), messagePanel());
        if (!job.filesText().isEmpty())
            SetStatus(job.filesText(), filesPanel());
    };
    m_runs.runCommand(job, look, [this, &job](const CommandOutcome &) {
        cmbFilterPattern->clear();
        cmbFilterPattern->addItems(job.filterList());
        m_session.listed();
        m_vsFiles->fitColumnsToContent();
    });
    if (m_selectionPending) {
        m_selectionPending = false;
        // From the event loop, after whoever started this listing has finished with it (the
        // search button puts its filter text back).
        QTimer::singleShot(0, this, &frmMain::listSelectedFolder);
    }
    return true;
}

QList<QWidget *> frmMain::rowChangingControls()
{
    return {m_vsFiles->parentWidget(),
            cmdPreview->parentWidget(),
            optSearchFiles,
            optSearchFolders,
            chkSearchIncSubFlder,
            chkShowHidden,
            cmbFilterPattern,
            menuBar()};
}

BusyLook frmMain::listingLook()
{
    // While a listing runs only its Cancel button, the folder tree and the window's own frame
    // respond; the rest would work on a grid that is still filling.
    BusyLook look;
    look.frozen = rowChangingControls() << m_tabFN;
    look.cursor = Qt::BusyCursor;
    look.sliceMs = m_listingSliceMs;
    look.busyChanged = [this](bool busy) {
        cmdSearch->setText(busy ? cancelCaption() : searchCaption());
    };
    return look;
}

void frmMain::searchOptionChanged()
{
    chkShowHidden->setText(showHiddenCaption(optSearchFolders->isChecked()));
}

void frmMain::searchClicked()
{
    if (m_runs.cancel())
        return;
    m_recurseAllowed = true;
    const QString filter = cmbFilterPattern->currentText();
    runListing();
    cmbFilterPattern->setCurrentText(filter);
}

MethodParameters frmMain::batchParameters()
{
    MethodParameters parameters = m_tabFN->parameters();
    parameters.chkResetOnEachFolder = chkResetOnEachFolder->isChecked();
    parameters.chkNumberRepeats = chkNumberRepeats->isChecked();
    parameters.chkCompanions = chkCompanions->isChecked();
    parameters.companionExtensions = companionExtensionsOf(m_settings);
    // Edits on the tab of the selected step are that step's.
    m_stepsList->takeEdits(parameters);
    parameters.steps = m_stepsList->steps();
    if (!parameters.steps.empty())
        parameters.recipeName = m_recipeName;
    return parameters;
}

// Selects the step (counted among the ticked ones, from 1) whose fields stopped the preview.
void frmMain::showFailedStep(int step)
{
    const std::vector<RenameStep> steps = m_stepsList->steps();
    int ticked = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].enabled && ++ticked == step) {
            m_stepsList->selectStep(int(i));
            return;
        }
    }
}

void frmMain::fillRecipesMenu()
{
    m_recipes->clear();
    const QStringList names = savedRecipeNames();
    for (const QString &name : names)
        m_recipes->addAction(name, this, [this, name] { openRecipe(recipePath(name)); });
    if (names.isEmpty())
        m_recipes->addAction(tr("(none saved)"))->setEnabled(false);
}

void frmMain::openRecipeClicked()
{
    QDir().mkpath(recipeFolder());
    const QString path =
        m_prompter.openFileName(this, tr("Open Recipe"), recipeFolder(), recipeFileFilter());
    if (!path.isEmpty())
        openRecipe(path);
}

void frmMain::openRecipe(const QString &path)
{
    const Result<MethodParameters> recipe =
        loadRecipe(path, defaultMethodParameters(m_settings, m_timeSource.now().date()));
    if (!recipe) {
        m_prompter.showMessage(this, UserMessage{recipe.error(), MessageIcon::Critical});
        return;
    }
    m_stepsList->setSteps(recipe.value().steps);
    chkNumberRepeats->setChecked(recipe.value().chkNumberRepeats);
    // After setSteps, which forgets the recipe of an earlier batch.
    m_recipeName = recipe.value().recipeName;
    m_stepsList->selectStep(0);
}

void frmMain::saveRecipeClicked()
{
    MethodParameters batch = batchParameters();
    if (batch.steps.empty()) {
        // The current tab alone makes a recipe of one step.
        MethodParameters step = batch;
        batch.steps.push_back(RenameStep{step});
    }
    QDir().mkpath(recipeFolder());
    const QString suggested = recipeFolder() +
                              (m_recipeName.isEmpty() ? QStringLiteral("Recipe") : m_recipeName) +
                              recipeSuffix();
    const QString path = m_prompter.saveFileName(this, tr("Save Recipe"), suggested,
                                                 recipeFileFilter(), recipeSuffix().mid(1));
    if (path.isEmpty())
        return;
    const QString name = recipeNameOfFile(path);
    const Status saved = saveRecipe(path, name, batch);
    if (!saved) {
        m_prompter.showMessage(this, UserMessage{saved.error(), MessageIcon::Critical});
        return;
    }
    m_recipeName = name;
}

void frmMain::loadListNames()
{
    const QString path = m_prompter.openFileName(this, tr("Load Names"), m_session.CurrentFolder(),
                                                 tr("Text Files (*.txt);;All Files (*)"));
    if (path.isEmpty())
        return;
    const Result<QString> names = readListFile(path);
    if (!names) {
        m_prompter.showMessage(this, UserMessage{names.error(), MessageIcon::Critical});
        return;
    }
    m_tabFN->listPage().setNames(names.value());
}

CommandView frmMain::commandView()
{
    CommandView view;
    view.folderChanged = [this](const QString &folder, const QString &batchId) {
        historyBatchUndone(folder, batchId);
    };
    view.showFiles = [this](const QString &text) { SetStatus(text, filesPanel()); };
    view.listedFolder = [this] { return m_session.CurrentFolder(); };
    view.relist = [this] {
        runListing();
        m_session.listedAgain();
    };
    view.keepLog = [this](const QString &log) { keepLastLog(log); };
    view.showLog = [this](const QString &log) { showLog(log); };
    view.controlsChanged = [this] { updateCommandButtons(); };
    view.showUserMessage = [this](const UserMessage &message) {
        m_prompter.showMessage(this, message);
    };
    view.closeIfPending = [this] {
        if (!m_closePending)
            return false;
        m_closePending = false;
        close();
        return true;
    };
    return view;
}

void frmMain::previewClicked()
{
    if (m_runs.running())
        return;
    // The button's preview stands for the edits so far, with its own messages.
    m_live->stop();
    m_live->clearFieldError();
    MethodParameters parameters = batchParameters();
    PreviewRun run(m_session, m_grid, parameters, m_settings);
    runCommand(run, [&](const CommandOutcome &) {
        const PreviewOutcome &outcome = run.outcome();
        if (!outcome.corrections.isEmpty()) {
            // What validation corrected is what the preview ran with.
            const QScopedValueRollback filling(m_fillingFields, true);
            m_tabFN->applyCorrections(parameters);
        }
        if (outcome.failedStep > 0)
            showFailedStep(outcome.failedStep);
        // The new names are as long as the old or longer: the columns fit them.
        if (outcome.previewed)
            m_vsFiles->fitColumnsToContent();
    });
}

void frmMain::setLivePreviewDelayMs(int ms)
{
    m_live->setDelayMs(ms);
}

void frmMain::parametersEdited()
{
    if (m_fillingFields)
        return;
    // The names on show are no longer what the fields ask for: they grey until the next preview.
    m_session.parametersEdited(m_grid);
    m_session.parametersChanged();
    updateCommandButtons();
    previewAsYouType();
}

void frmMain::previewAsYouType()
{
    if (!m_live || m_fillingFields || !m_settings.PreviewAsYouType)
        return;
    if (m_livePreviewRun)
        m_livePreviewRun->cancel();
    m_live->edited();
}

void frmMain::runLivePreview()
{
    if (m_livePreviewRun) {
        // Cancelled by the edit that started this wait; it ends at its next slice.
        m_live->edited();
        return;
    }
    // Another run (a listing, the button's preview) leaves nothing to follow; after Apply the
    // button relists first, and the Undo it offers must stay.
    if (m_runs.running() || m_session.refreshPending() || !m_grid.hasDataRows())
        return;
    MethodParameters parameters = batchParameters();
    PreviewRun run(m_session, m_grid, parameters, m_settings);
    run.setCancellable(true);
    // The method's fields, the tabs and the steps take edits meanwhile; whatever would change
    // the rows waits.
    BusyLook look;
    look.frozen = rowChangingControls() << ftv << txtAddress << cmdSearch;
    look.cursor = Qt::BusyCursor;
    look.progressName = QStringLiteral("prgRename");
    look.sliceMs = qMin(m_renameSliceMs, LivePreview::kSliceMs);
    m_livePreviewRun = &run;
    const QPointer<QWidget> focus = m_runs.run(run, look);
    m_livePreviewRun = nullptr;
    if (focus)
        m_runs.restoreFocus(focus);
    updateCommandButtons();
    if (m_closePending) {
        close();
        return;
    }
    if (run.cancelled())
        return;
    const PreviewOutcome &outcome = run.outcome();
    m_live->clearFieldError();
    for (const QString &text : outcome.statusTexts)
        SetStatus(text, messagePanel());
    if (!outcome.message)
        return;
    // While typing, a refusal is said where the user looks: at the field and in the status bar.
    SetStatus(outcome.message->text, messagePanel());
    if (outcome.failedStep == 0 && !outcome.focusField.isEmpty()) {
        if (auto *field = m_tabFN->findChild<QWidget *>(outcome.focusField))
            m_live->showFieldError(field, outcome.message->text);
    }
}

void frmMain::companionsToggled(bool checked)
{
    if (const Status saved = SaveCompanionChoice(m_settings, m_settingsPath, checked); !saved)
        m_prompter.showMessage(this, UserMessage{saved.error(), MessageIcon::Information});
}

void frmMain::applyClicked()
{
    if (m_runs.running())
        return;
    const MethodParameters parameters = batchParameters();
    // Every Apply is kept in the history, so that it can be undone later too.
    HistoryBatch batch(m_settings, BatchSource::Window);
    ApplyRun run(m_session, m_grid, parameters, m_settings, m_timeSource);
    // Without a history the renames could not be undone after this session: the user says.
    if (!run.done() && !batch.status().ok() &&
        !m_prompter.askToGoOn(this, History::applyWithoutQuestion(batch.status()),
                              History::applyWithoutButton()))
        return;
    run.lockFolder(m_session.CurrentFolder());
    batch.recordApply(run, m_session.CurrentFolder());
    runCommand(run, [this](const CommandOutcome &outcome) {
        // An Apply the history could not keep leaves no batch for the Undo button to note.
        if (outcome.ran)
            m_session.keepAppliedBatch(outcome.batchId);
        // The results ("Rename File (Error)") differ in width from the names before them.
        m_vsFiles->fitColumnsToContent();
    });
}

void frmMain::keepLastLog(const QString &text)
{
    m_lastLog = text;
    m_viewLog->setEnabled(true);
}

void frmMain::showLog(const QString &text)
{
    dlgViewLog log(text, m_prompter, m_timeSource.now().date(), this);
    log.exec();
}

void frmMain::showLastLog()
{
    if (!m_lastLog.isEmpty())
        showLog(m_lastLog);
}

void frmMain::undoClicked()
{
    if (m_runs.running())
        return;
    UndoRun run(m_session, m_grid, m_settings, &m_timeSource);
    run.lockFolder(m_session.CurrentFolder());
    runCommand(run, [this](const CommandOutcome &outcome) {
        if (outcome.ran && !m_session.appliedBatch().isEmpty())
            History::noteUndone(m_session.appliedBatch());
        m_vsFiles->fitColumnsToContent();
    });
}

CommandOutcome frmMain::runCommand(LongRun &run,
                                   const std::function<void(const CommandOutcome &)> &settled)
{
    return m_runs.runCommand(run, m_runs.wholeWindow(QStringLiteral("prgRename"), m_renameSliceMs),
                             settled);
}

void frmMain::showRenameHistory()
{
    if (m_runs.running())
        return;
    auto *dialog = new dlgHistory(m_runs, m_settings, m_prompter, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void frmMain::historyBatchUndone(const QString &folder, const QString &batchId)
{
    m_session.historyBatchUndone(batchId);
    updateCommandButtons();
    if (!History::touchesFolder(folder, m_session.CurrentFolder()))
        return;
    // The user's place in the grid stays: the same row and scroll, as far as the new listing
    // reaches.
    const QModelIndex current = m_vsFiles->currentIndex();
    const int scrolled = m_vsFiles->verticalScrollBar()->value();
    const QString filter = cmbFilterPattern->currentText();
    if (!runListing())
        return;
    cmbFilterPattern->setCurrentText(filter);
    if (current.isValid() && current.row() < m_vsFiles->model()->rowCount())
        m_vsFiles->setCurrentIndex(m_vsFiles->model()->index(current.row(), current.column()));
    m_vsFiles->verticalScrollBar()->setValue(scrolled);
    // Undone tags show in the tag editor as a new listing would show them.
    m_tagEditor->folderListed(m_vsFiles->currentRow(), m_tabFN->selectedTab() == MethodTab::ID3Tag);
}

void frmMain::moveCheckedRows(bool up)
{
    if (up ? m_grid.moveCheckedUp() : m_grid.moveCheckedDown())
        gridRearranged();
}

void frmMain::stepsChanged(bool fromStartField)
{
    const SelectionStepsOutcome outcome =
        applySelectionSteps(m_grid, txtSteps->text(), txtStartStepsFrom->text(), fromStartField);
    if (outcome.startFromText)
        txtStartStepsFrom->setText(*outcome.startFromText);
}

void frmMain::renameRequested(int row, const QString &oldName, const QString &newName)
{
    const QString folder = m_grid.row(row).location;
    const std::optional<UserMessage> failure = renameInPlace(m_grid, row, oldName, newName);
    if (!failure && newName != oldName)
        followRenamedItem(m_session, itemPath(folder, oldName), itemPath(folder, newName));
    gridRearranged();
    if (failure)
        m_prompter.showMessage(this, *failure);
}

void frmMain::currentRowChanged(int row)
{
    m_tagEditor->currentRowChanged(row);
}

void frmMain::showPopup(const QPoint &globalPos)
{
    mnuPopup->popup(globalPos);
}

QString frmMain::currentRowPath() const
{
    const int row = m_vsFiles->currentRow();
    if (row < 1 || row > m_grid.rows())
        return {};
    return m_grid.rowPath(row);
}

void frmMain::openCurrentItem()
{
    const QString path = currentRowPath();
    if (!path.isEmpty() && !m_prompter.openItem(path))
        m_prompter.showMessage(this, shellActionFailure(ShellAction::Open, path));
}

void frmMain::showCurrentItemProperties()
{
    const QString path = currentRowPath();
    if (!path.isEmpty() && !m_prompter.showItemProperties(this, path))
        m_prompter.showMessage(this, shellActionFailure(ShellAction::Properties, path));
}

void frmMain::showCurrentItemFolder()
{
    const QString path = currentRowPath();
    if (!path.isEmpty() && !m_prompter.showContainingFolder(path))
        m_prompter.showMessage(this, shellActionFailure(ShellAction::ShowContainingFolder, path));
}

void frmMain::showSettings()
{
    dlgSettings dialog(m_settings, m_settingsPath, m_prompter, this);
    dialog.exec();
}

void frmMain::showPreferences()
{
    dlgPreferences dialog(m_settings, m_settingsPath, m_prompter, m_vsFiles, this);
    dialog.exec();
}

void frmMain::showMaskEditor()
{
    openMaskEditor(m_maskEditor, m_tabFN->maskField(), this);
}

void frmMain::setTagClicked()
{
    if (m_runs.running())
        return;
    const ResetOnEachFolderBox reset = resetBox();
    m_tagEditor->SetTag(m_session.CurrentFolder(), reset.visible && reset.checked);
    if (m_closePending)
        close();
}

void frmMain::showAbout()
{
    frmAbout about(this);
    about.exec();
}

void frmMain::openProgramFile(const QString &name, ShellAction action)
{
    const QString path = programFilePath(name);
    if (path.isEmpty() || !m_prompter.openItem(path))
        m_prompter.showMessage(this, shellActionFailure(action, path, name));
}

void frmMain::openSupportPage()
{
    const QString url = supportPageUrl();
    if (url.isEmpty() || !m_prompter.openUrl(url))
        m_prompter.showMessage(this,
                               shellActionFailure(ShellAction::SupportPage, url, helpFileName()));
}

void frmMain::closeEvent(QCloseEvent *event)
{
    if (isRenaming()) {
        // Stopping halfway would leave the folder half renamed with no log and no Undo; a Set
        // Tag run, too, ends first, so its outcome is shown while the window still stands.
        m_closePending = true;
        event->ignore();
        return;
    }
    m_selectionPending = false;
    m_runs.cancel();
    m_live->stop();
    m_clock->stop();
    event->accept();
}

} // namespace corvane
