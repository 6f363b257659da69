#include "dlgPreferences.h"

#include "CenteredCheckDelegate.h"
#include "ColorMapping.h"
#include "ColorSwatch.h"
#include "ColumnListModel.h"
#include "ColumnOrder.h"
#include "FieldHelpers.h"
#include "FileGridView.h"
#include "Prompter.h"
#include "ThemeIcons.h"
#include "discovery/ColumnSettings.h"
#include "settings/FolderChoice.h"
#include "settings/GridStyles.h"
#include "settings/ProgramSettings.h"
#include "settings/SaveSettings.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace corvane {

namespace {

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// The small "..." button beside a box or swatch that opens a chooser.
QPushButton *makeChooser(QWidget *parent, const QString &name, const QString &toolTip)
{
    QPushButton *button = makeButton(parent, name, QStringLiteral("..."));
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
    return button;
}

QLineEdit *makeFolderBox(QWidget *parent, const QString &name)
{
    QLineEdit *box = makeField(parent, name);
    box->setMaxLength(folderTextLimit());
    box->setMinimumWidth(box->fontMetrics().averageCharWidth() * 36);
    return box;
}

} // namespace

dlgPreferences::dlgPreferences(ProgramSettings &settings, QString settingsPath, Prompter &prompter,
                               FileGridView *grid, QWidget *parent)
    : QDialog(parent), m_settings(settings), m_settingsPath(std::move(settingsPath)),
      m_prompter(prompter), m_grid(grid), m_columns(new ColumnListModel(this))
{
    setObjectName(QStringLiteral("dlgPreferences"));
    setWindowTitle(QStringLiteral("Preferences"));

    QGroupBox *gridFrame = buildGridSettings();
    QGroupBox *columnFrame = buildColumnSettings();
    QGroupBox *generalFrame = buildGeneralSettings();

    cmdSetDefault =
        makeButton(this, QStringLiteral("cmdSetDefault"), QStringLiteral("&Set Default"));
    cmdOK = makeButton(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    cmdCancel = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdSetDefault);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);

    auto *top = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(gridFrame);
    left->addWidget(generalFrame);
    top->addLayout(left, 1);
    top->addWidget(columnFrame);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    connect(cmdSetDefault, &QPushButton::clicked, this, &dlgPreferences::SetDefault);
    connect(cmdOK, &QPushButton::clicked, this, &dlgPreferences::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &dlgPreferences::reject);

    showValues(preferenceValuesOf(settings));
    FillColumnList();
    // The colour dialog starts every opening with sixteen black custom colours and keeps
    // what the user puts there for as long as this dialog stays open.
    for (int i = 0; i < kCustomColors; ++i)
        QColorDialog::setCustomColor(i, QColor(0, 0, 0));

    const QList<QWidget *> tabOrder = {txtBackPicture,
                                       cmdBackGround,
                                       cmbGridStyles,
                                       chkShowGrid,
                                       cmdGridForeColor,
                                       cmdGridBackColor,
                                       cmdGridForeColorSel,
                                       cmdGridBackColorSel,
                                       cmdGridColor,
                                       txtStartUpFolder,
                                       cmdStartupFolder,
                                       txtExportLocation,
                                       cmdExportLocation,
                                       chkShowRenameLog,
                                       vsColumnSettings,
                                       cmdUp,
                                       cmdDown,
                                       cmdSelectAll,
                                       cmdDeselectAll,
                                       cmdInvertSelection,
                                       cmdSetDefault,
                                       cmdOK,
                                       cmdCancel};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));
}

QGroupBox *dlgPreferences::buildGridSettings()
{
    auto *frame = new QGroupBox(QStringLiteral("Grid Settings"), this);
    frame->setObjectName(QStringLiteral("fraGrid"));
    auto *grid = new QGridLayout(frame);

    txtBackPicture = makeField(frame, QStringLiteral("txtBackPicture"));
    txtBackPicture->setMinimumWidth(txtBackPicture->fontMetrics().averageCharWidth() * 36);
    cmdBackGround = makeChooser(frame, QStringLiteral("cmdBackGround"),
                                QStringLiteral("Choose the background picture"));
    grid->addWidget(makeLabel(frame, QStringLiteral("lblBackPicture"),
                              QStringLiteral("BackGround Picture"), txtBackPicture),
                    0, 0);
    grid->addWidget(txtBackPicture, 0, 1, 1, 2);
    grid->addWidget(cmdBackGround, 0, 3);

    cmbGridStyles = new QComboBox(frame);
    cmbGridStyles->setObjectName(QStringLiteral("cmbGridStyles"));
    for (const GridStyle &style : kGridStyles)
        cmbGridStyles->addItem(QString(style.name), style.code);
    chkShowGrid = makeCheck(frame, QStringLiteral("chkShowGrid"), QStringLiteral("Show Grid"));
    grid->addWidget(makeLabel(frame, QStringLiteral("lblGridStyles"), QStringLiteral("Line Style"),
                              cmbGridStyles),
                    1, 0);
    grid->addWidget(cmbGridStyles, 1, 1);
    grid->addWidget(chkShowGrid, 1, 2, 1, 2);

    shpGridForeColor = new ColorSwatch(QStringLiteral("shpGridForeColor"), frame);
    shpGridBackColor = new ColorSwatch(QStringLiteral("shpGridBackColor"), frame);
    shpGridForeColorSel = new ColorSwatch(QStringLiteral("shpGridForeColorSel"), frame);
    shpGridBackColorSel = new ColorSwatch(QStringLiteral("shpGridBackColorSel"), frame);
    shpGridColor = new ColorSwatch(QStringLiteral("shpGridColor"), frame);
    cmdGridForeColor = addColorRow(frame, grid, 2, QStringLiteral("Fore Color"), shpGridForeColor,
                                   QStringLiteral("cmdGridForeColor"));
    cmdGridBackColor = addColorRow(frame, grid, 3, QStringLiteral("Back Color"), shpGridBackColor,
                                   QStringLiteral("cmdGridBackColor"));
    cmdGridForeColorSel = addColorRow(frame, grid, 4, QStringLiteral("Fore Color Selection"),
                                      shpGridForeColorSel, QStringLiteral("cmdGridForeColorSel"));
    cmdGridBackColorSel = addColorRow(frame, grid, 5, QStringLiteral("Back Color Selection"),
                                      shpGridBackColorSel, QStringLiteral("cmdGridBackColorSel"));
    cmdGridColor = addColorRow(frame, grid, 6, QStringLiteral("Line Color"), shpGridColor,
                               QStringLiteral("cmdGridColor"));
    grid->setColumnStretch(1, 1);

    connect(cmdBackGround, &QPushButton::clicked, this, &dlgPreferences::browseBackPicture);
    connect(chkShowGrid, &QCheckBox::toggled, this, &dlgPreferences::showGridChanged);
    return frame;
}

QPushButton *dlgPreferences::addColorRow(QWidget *frame, QGridLayout *grid, int row,
                                         const QString &label, ColorSwatch *swatch,
                                         const QString &buttonName)
{
    QPushButton *button = makeChooser(frame, buttonName, QStringLiteral("Choose the ") + label);
    auto *caption = makeLabel(frame, QStringLiteral("lbl") + buttonName.mid(3), label, button);
    grid->addWidget(caption, row, 0);
    grid->addWidget(swatch, row, 1, 1, 2);
    grid->addWidget(button, row, 3);
    connect(button, &QPushButton::clicked, this, [this, swatch] { PickColor(swatch); });
    return button;
}

QGroupBox *dlgPreferences::buildColumnSettings()
{
    auto *frame = new QGroupBox(QStringLiteral("Column Settings"), this);
    frame->setObjectName(QStringLiteral("fmeColumnSettings"));

    vsColumnSettings = new QTableView(frame);
    vsColumnSettings->setObjectName(QStringLiteral("vsColumnSettings"));
    vsColumnSettings->setModel(m_columns);
    vsColumnSettings->setItemDelegateForColumn(ColumnListModel::Visible,
                                               new CenteredCheckDelegate(vsColumnSettings));
    vsColumnSettings->verticalHeader()->hide();
    vsColumnSettings->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    vsColumnSettings->verticalHeader()->setDefaultSectionSize(
        vsColumnSettings->fontMetrics().height() + 6);
    vsColumnSettings->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    vsColumnSettings->horizontalHeader()->setHighlightSections(false);
    vsColumnSettings->setColumnWidth(ColumnListModel::SerialNumber, twips(500));
    vsColumnSettings->setColumnWidth(ColumnListModel::ColumnName, twips(1700));
    vsColumnSettings->setColumnWidth(ColumnListModel::Visible, twips(700));
    vsColumnSettings->setSelectionBehavior(QAbstractItemView::SelectRows);
    vsColumnSettings->setSelectionMode(QAbstractItemView::SingleSelection);
    vsColumnSettings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vsColumnSettings->setTabKeyNavigation(false);
    vsColumnSettings->setWordWrap(false);
    vsColumnSettings->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vsColumnSettings->installEventFilter(this);
    // Exactly wide enough for its columns and tall enough for every row without scrolling.
    const int frames = 2 * vsColumnSettings->frameWidth();
    vsColumnSettings->setFixedWidth(twips(500) + twips(1700) + twips(700) + frames);
    vsColumnSettings->setMinimumHeight(
        vsColumnSettings->horizontalHeader()->sizeHint().height() +
        kListedColumns * vsColumnSettings->verticalHeader()->defaultSectionSize() + frames);

    cmdUp = makeButton(frame, QStringLiteral("cmdUp"), QString());
    cmdUp->setIcon(themeIcon(QStringLiteral("go-up"), QStyle::SP_ArrowUp));
    cmdUp->setToolTip(QStringLiteral("Move the column up"));
    cmdUp->setAccessibleName(cmdUp->toolTip());
    cmdDown = makeButton(frame, QStringLiteral("cmdDown"), QString());
    cmdDown->setIcon(themeIcon(QStringLiteral("go-down"), QStyle::SP_ArrowDown));
    cmdDown->setToolTip(QStringLiteral("Move the column down"));
    cmdDown->setAccessibleName(cmdDown->toolTip());
    cmdSelectAll = makeButton(frame, QStringLiteral("cmdSelectAll"), QStringLiteral("Select All"));
    cmdDeselectAll =
        makeButton(frame, QStringLiteral("cmdDeselectAll"), QStringLiteral("Deselect All"));
    cmdInvertSelection =
        makeButton(frame, QStringLiteral("cmdInvertSelection"), QStringLiteral("Invert Selection"));

    for (QPushButton *mover : {cmdUp, cmdDown})
        mover->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *movers = new QVBoxLayout;
    movers->addStretch();
    movers->addWidget(cmdUp);
    movers->addWidget(cmdDown);
    movers->addStretch();
    auto *list = new QHBoxLayout;
    list->addWidget(vsColumnSettings, 1);
    list->addLayout(movers);
    list->addStretch();
    auto *commands = new QHBoxLayout;
    commands->addWidget(cmdSelectAll);
    commands->addWidget(cmdDeselectAll);
    commands->addWidget(cmdInvertSelection);
    auto *layout = new QVBoxLayout(frame);
    layout->addLayout(list, 1);
    layout->addLayout(commands);

    connect(cmdUp, &QPushButton::clicked, this, [this] { moveCurrentRow(true); });
    connect(cmdDown, &QPushButton::clicked, this, [this] { moveCurrentRow(false); });
    connect(cmdSelectAll, &QPushButton::clicked, m_columns, &ColumnListModel::selectAll);
    connect(cmdDeselectAll, &QPushButton::clicked, m_columns, &ColumnListModel::deselectAll);
    connect(cmdInvertSelection, &QPushButton::clicked, m_columns,
            &ColumnListModel::invertSelection);
    return frame;
}

QGroupBox *dlgPreferences::buildGeneralSettings()
{
    auto *frame = new QGroupBox(QStringLiteral("General Settings"), this);
    frame->setObjectName(QStringLiteral("fraProgram"));
    auto *grid = new QGridLayout(frame);

    txtStartUpFolder = makeFolderBox(frame, QStringLiteral("txtStartUpFolder"));
    cmdStartupFolder = makeChooser(frame, QStringLiteral("cmdStartupFolder"),
                                   QStringLiteral("Choose the startup folder"));
    txtExportLocation = makeFolderBox(frame, QStringLiteral("txtExportLocation"));
    cmdExportLocation = makeChooser(frame, QStringLiteral("cmdExportLocation"),
                                    QStringLiteral("Choose the export location"));
    chkShowRenameLog =
        makeCheck(frame, QStringLiteral("chkShowRenameLog"), QStringLiteral("Show Rename Log"));

    grid->addWidget(makeLabel(frame, QStringLiteral("lblStartUpFolder"),
                              QStringLiteral("Startup Folder"), txtStartUpFolder),
                    0, 0);
    grid->addWidget(txtStartUpFolder, 0, 1);
    grid->addWidget(cmdStartupFolder, 0, 2);
    grid->addWidget(makeLabel(frame, QStringLiteral("lblExportLocation"),
                              QStringLiteral("Export Location"), txtExportLocation),
                    1, 0);
    grid->addWidget(txtExportLocation, 1, 1);
    grid->addWidget(cmdExportLocation, 1, 2);
    grid->addWidget(chkShowRenameLog, 2, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    connect(cmdStartupFolder, &QPushButton::clicked, this,
            [this] { BrowseForFolder(txtStartUpFolder); });
    connect(cmdExportLocation, &QPushButton::clicked, this,
            [this] { BrowseForFolder(txtExportLocation); });
    return frame;
}

void dlgPreferences::showValues(const PreferenceValues &values)
{
    txtBackPicture->setText(values.BackPicture);
    const int styleIndex = cmbGridStyles->findData(offeredStyleCode(values.Style));
    cmbGridStyles->setCurrentIndex(styleIndex);
    chkShowGrid->setChecked(values.ShowHide);
    showGridChanged();
    shpGridForeColor->setValue(values.ForeColor);
    shpGridForeColorSel->setValue(values.ForeColorSel);
    shpGridBackColor->setValue(values.BackColor);
    shpGridBackColorSel->setValue(values.BackColorSel);
    shpGridColor->setValue(values.GridColor);
    txtStartUpFolder->setText(values.StartupFolder);
    txtExportLocation->setText(values.ExportLocation);
    chkShowRenameLog->setChecked(values.ShowRenameLog);
}

void dlgPreferences::FillColumnList()
{
    const QList<int> order = m_grid ? columnDisplayOrder(m_grid->horizontalHeader()) : QList<int>();
    m_columns->setList(ColumnList::fromFlags(m_settings.VisibilityFlags, order));
    vsColumnSettings->setCurrentIndex(m_columns->index(0, ColumnListModel::ColumnName));
}

PreferenceValues dlgPreferences::collectValues() const
{
    PreferenceValues values;
    values.BackPicture = txtBackPicture->text();
    values.Style = static_cast<quint8>(cmbGridStyles->currentData().toUInt());
    values.ShowHide = chkShowGrid->isChecked();
    values.ForeColor = shpGridForeColor->value();
    values.ForeColorSel = shpGridForeColorSel->value();
    values.BackColor = shpGridBackColor->value();
    values.BackColorSel = shpGridBackColorSel->value();
    values.GridColor = shpGridColor->value();
    values.Visibility = m_columns->list().visibilityText();
    values.StartupFolder = txtStartUpFolder->text();
    values.ExportLocation = txtExportLocation->text();
    values.ShowRenameLog = chkShowRenameLog->isChecked();
    return values;
}

void dlgPreferences::showGridChanged()
{
    // The style and line colour are kept while the lines are off, only not offered.
    cmbGridStyles->setEnabled(chkShowGrid->isChecked());
    cmdGridColor->setEnabled(chkShowGrid->isChecked());
}

void dlgPreferences::PickColor(ColorSwatch *swatch)
{
    const QColor chosen = m_prompter.color(this, swatch->shownColor());
    if (chosen.isValid())
        swatch->setValue(fromQColor(chosen));
}

void dlgPreferences::browseBackPicture()
{
    const QString path = m_prompter.openFileName(
        this, QStringLiteral("BackGround Picture"), txtBackPicture->text(),
        QStringLiteral("JPEG Image (*.jpg);;Bitmap Image (*.bmp);;GIF Image (*.gif)"));
    if (!path.isEmpty())
        txtBackPicture->setText(path);
}

void dlgPreferences::BrowseForFolder(QLineEdit *box)
{
    const QString folder =
        m_prompter.existingFolder(this, QStringLiteral("Select Startup Folder"), box->text());
    if (folder.isEmpty())
        return;
    if (const auto refusal = refuseFolderChoice(folder)) {
        m_prompter.showMessage(this, *refusal);
        return;
    }
    box->setText(folder);
}

void dlgPreferences::moveCurrentRow(bool up)
{
    const QModelIndex current = vsColumnSettings->currentIndex();
    if (!current.isValid())
        return;
    const int row = up ? m_columns->moveUp(current.row()) : m_columns->moveDown(current.row());
    const QModelIndex moved = m_columns->index(row, current.column());
    vsColumnSettings->setCurrentIndex(moved);
    vsColumnSettings->scrollTo(moved);
}

void dlgPreferences::SetDefault()
{
    PreferenceValues defaults = preferenceValuesOf(ProgramSettings());
    showValues(defaults);
    m_columns->selectAll();
}

bool dlgPreferences::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == vsColumnSettings && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
            const QModelIndex current = vsColumnSettings->currentIndex();
            if (current.isValid())
                m_columns->toggle(current.row());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void dlgPreferences::accept()
{
    const Status saved = SavePreferences(m_settings, m_settingsPath, collectValues());
    // The new values hold for this run even when the file could not be written.
    if (!saved)
        m_prompter.showMessage(this, UserMessage{saved.error(), MessageIcon::Information});
    if (m_grid) {
        m_grid->applyGridSettings(m_settings, true);
        applyColumnDisplayOrder(m_grid->horizontalHeader(), m_columns->list().displayOrder());
    }
    QDialog::accept();
}

} // namespace corvane
