#include "dlgPreferences.h"

#include "common/Translations.h"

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
#include "engine/Companions.h"
#include "settings/FolderChoice.h"
#include "settings/GridStyles.h"
#include "settings/ProgramSettings.h"
#include "settings/SaveSettings.h"
#include "ui_dlgPreferences.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

namespace corvane {

namespace {

// The small "..." button beside a box or swatch that opens a chooser: just wide enough.
void fitChooser(QPushButton *button)
{
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(button->text()) + 24);
}

void setUpFolderBox(QLineEdit *box)
{
    box->setMaxLength(folderTextLimit());
    box->setMinimumWidth(box->fontMetrics().averageCharWidth() * 36);
}

} // namespace

dlgPreferences::dlgPreferences(ProgramSettings &settings, QString settingsPath, Prompter &prompter,
                               FileGridView *grid, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::dlgPreferences>()), m_settings(settings),
      m_settingsPath(std::move(settingsPath)), m_prompter(prompter), m_grid(grid),
      m_columns(new ColumnListModel(this))
{
    m_ui->setupUi(this);
    setUpGridSettings();
    setUpColumnSettings();
    setUpGeneralSettings();

    connect(m_ui->cmdSetDefault, &QPushButton::clicked, this, &dlgPreferences::SetDefault);
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &dlgPreferences::accept);
    connect(m_ui->cmdCancel, &QPushButton::clicked, this, &dlgPreferences::reject);

    showValues(preferenceValuesOf(settings));
    FillColumnList();
    // The colour dialog starts every opening with sixteen black custom colours and keeps
    // what the user puts there for as long as this dialog stays open.
    for (int i = 0; i < kCustomColors; ++i)
        QColorDialog::setCustomColor(i, QColor(0, 0, 0));
}

dlgPreferences::~dlgPreferences() = default;

void dlgPreferences::setUpGridSettings()
{
    m_ui->txtBackPicture->setMinimumWidth(m_ui->txtBackPicture->fontMetrics().averageCharWidth() *
                                          36);
    for (const GridStyle &style : kGridStyles)
        m_ui->cmbGridStyles->addItem(shownText(QString(style.name)), style.code);
    fitChooser(m_ui->cmdBackGround);
    const std::pair<QPushButton *, ColorSwatch *> colors[] = {
        {m_ui->cmdGridForeColor, m_ui->shpGridForeColor},
        {m_ui->cmdGridBackColor, m_ui->shpGridBackColor},
        {m_ui->cmdGridForeColorSel, m_ui->shpGridForeColorSel},
        {m_ui->cmdGridBackColorSel, m_ui->shpGridBackColorSel},
        {m_ui->cmdGridColor, m_ui->shpGridColor}};
    for (const auto &[button, swatch] : colors) {
        fitChooser(button);
        connect(button, &QPushButton::clicked, this, [this, swatch] { PickColor(swatch); });
    }
    connect(m_ui->cmdBackGround, &QPushButton::clicked, this, &dlgPreferences::browseBackPicture);
    connect(m_ui->chkShowGrid, &QCheckBox::toggled, this, &dlgPreferences::showGridChanged);
}

void dlgPreferences::setUpColumnSettings()
{
    QTableView *list = m_ui->vsColumnSettings;
    list->setModel(m_columns);
    list->setItemDelegateForColumn(ColumnListModel::Visible, new CenteredCheckDelegate(list));
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 6);
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The columns' own widths, widened where a caption of the user's language needs more.
    int listWidth = 0;
    for (const auto &[column, width] : {std::pair{ColumnListModel::SerialNumber, twips(500)},
                                        std::pair{ColumnListModel::ColumnName, twips(1700)},
                                        std::pair{ColumnListModel::Visible, twips(700)}}) {
        const int needed =
            std::max({width, static_cast<QAbstractItemView *>(list)->sizeHintForColumn(column),
                      list->horizontalHeader()->fontMetrics().horizontalAdvance(
                          m_columns->headerData(column, Qt::Horizontal).toString()) +
                          16});
        list->setColumnWidth(column, needed);
        listWidth += needed;
    }
    list->installEventFilter(this);
    // Exactly wide enough for its columns and tall enough for every row without scrolling.
    const int frames = 2 * list->frameWidth();
    list->setFixedWidth(listWidth + frames);
    list->setMinimumHeight(list->horizontalHeader()->sizeHint().height() +
                           kListedColumns * list->verticalHeader()->defaultSectionSize() + frames);

    m_ui->cmdUp->setIcon(themeIcon(QStringLiteral("go-up"), QStyle::SP_ArrowUp));
    m_ui->cmdDown->setIcon(themeIcon(QStringLiteral("go-down"), QStyle::SP_ArrowDown));

    connect(m_ui->cmdUp, &QPushButton::clicked, this, [this] { moveCurrentRow(true); });
    connect(m_ui->cmdDown, &QPushButton::clicked, this, [this] { moveCurrentRow(false); });
    connect(m_ui->cmdSelectAll, &QPushButton::clicked, m_columns, &ColumnListModel::selectAll);
    connect(m_ui->cmdDeselectAll, &QPushButton::clicked, m_columns, &ColumnListModel::deselectAll);
    connect(m_ui->cmdInvertSelection, &QPushButton::clicked, m_columns,
            &ColumnListModel::invertSelection);
}

void dlgPreferences::setUpGeneralSettings()
{
    setUpFolderBox(m_ui->txtStartUpFolder);
    setUpFolderBox(m_ui->txtExportLocation);
    fitChooser(m_ui->cmdStartupFolder);
    fitChooser(m_ui->cmdExportLocation);
    connect(m_ui->cmdStartupFolder, &QPushButton::clicked, this,
            [this] { BrowseForFolder(m_ui->txtStartUpFolder); });
    connect(m_ui->cmdExportLocation, &QPushButton::clicked, this,
            [this] { BrowseForFolder(m_ui->txtExportLocation); });
}

void dlgPreferences::showValues(const PreferenceValues &values)
{
    m_ui->txtBackPicture->setText(values.BackPicture);
    const int styleIndex = m_ui->cmbGridStyles->findData(offeredStyleCode(values.Style));
    m_ui->cmbGridStyles->setCurrentIndex(styleIndex);
    m_ui->chkShowGrid->setChecked(values.ShowHide);
    showGridChanged();
    m_ui->shpGridForeColor->setValue(values.ForeColor);
    m_ui->shpGridForeColorSel->setValue(values.ForeColorSel);
    m_ui->shpGridBackColor->setValue(values.BackColor);
    m_ui->shpGridBackColorSel->setValue(values.BackColorSel);
    m_ui->shpGridColor->setValue(values.GridColor);
    m_ui->txtStartUpFolder->setText(values.StartupFolder);
    m_ui->txtExportLocation->setText(values.ExportLocation);
    m_ui->chkShowRenameLog->setChecked(values.ShowRenameLog);
    m_ui->chkPreviewAsYouType->setChecked(values.PreviewAsYouType);
    m_ui->txtCompanionExtensions->setText(values.CompanionExtensions);
}

void dlgPreferences::FillColumnList()
{
    const QList<int> order = m_grid ? columnDisplayOrder(m_grid->horizontalHeader()) : QList<int>();
    m_columns->setList(ColumnList::fromFlags(m_settings.VisibilityFlags, order));
    m_ui->vsColumnSettings->setCurrentIndex(m_columns->index(0, ColumnListModel::ColumnName));
}

PreferenceValues dlgPreferences::collectValues() const
{
    PreferenceValues values;
    values.BackPicture = m_ui->txtBackPicture->text();
    values.Style = static_cast<quint8>(m_ui->cmbGridStyles->currentData().toUInt());
    values.ShowHide = m_ui->chkShowGrid->isChecked();
    values.ForeColor = m_ui->shpGridForeColor->value();
    values.ForeColorSel = m_ui->shpGridForeColorSel->value();
    values.BackColor = m_ui->shpGridBackColor->value();
    values.BackColorSel = m_ui->shpGridBackColorSel->value();
    values.GridColor = m_ui->shpGridColor->value();
    values.Visibility = m_columns->list().visibilityText();
    values.StartupFolder = m_ui->txtStartUpFolder->text();
    values.ExportLocation = m_ui->txtExportLocation->text();
    values.ShowRenameLog = m_ui->chkShowRenameLog->isChecked();
    values.PreviewAsYouType = m_ui->chkPreviewAsYouType->isChecked();
    // Kept as the list reads ("xmp,thm"), whatever spacing was typed; accept() refuses a bad one.
    const Result<QStringList> extensions =
        parseCompanionExtensions(m_ui->txtCompanionExtensions->text());
    values.CompanionExtensions = extensions ? companionExtensionsText(extensions.value())
                                            : m_ui->txtCompanionExtensions->text();
    return values;
}

void dlgPreferences::showGridChanged()
{
    // The style and line colour are kept while the lines are off, only not offered.
    m_ui->cmbGridStyles->setEnabled(m_ui->chkShowGrid->isChecked());
    m_ui->cmdGridColor->setEnabled(m_ui->chkShowGrid->isChecked());
}

void dlgPreferences::PickColor(ColorSwatch *swatch)
{
    const QColor chosen = m_prompter.color(this, swatch->shownColor());
    if (chosen.isValid())
        swatch->setValue(fromQColor(chosen));
}

void dlgPreferences::browseBackPicture()
{
    const QString path =
        m_prompter.openFileName(this, tr("BackGround Picture"), m_ui->txtBackPicture->text(),
                                tr("JPEG Image (*.jpg);;Bitmap Image (*.bmp);;GIF Image (*.gif)"));
    if (!path.isEmpty())
        m_ui->txtBackPicture->setText(path);
}

void dlgPreferences::BrowseForFolder(QLineEdit *box)
{
    const QString folder =
        m_prompter.existingFolder(this, tr("Select Startup Folder"), box->text());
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
    const QModelIndex current = m_ui->vsColumnSettings->currentIndex();
    if (!current.isValid())
        return;
    const int row = up ? m_columns->moveUp(current.row()) : m_columns->moveDown(current.row());
    const QModelIndex moved = m_columns->index(row, current.column());
    m_ui->vsColumnSettings->setCurrentIndex(moved);
    m_ui->vsColumnSettings->scrollTo(moved);
}

void dlgPreferences::SetDefault()
{
    PreferenceValues defaults = preferenceValuesOf(ProgramSettings());
    showValues(defaults);
    m_columns->showDefaultColumns();
}

bool dlgPreferences::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->vsColumnSettings && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
            const QModelIndex current = m_ui->vsColumnSettings->currentIndex();
            if (current.isValid())
                m_columns->toggle(current.row());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void dlgPreferences::accept()
{
    if (const Result<QStringList> extensions =
            parseCompanionExtensions(m_ui->txtCompanionExtensions->text());
        !extensions) {
        m_prompter.showMessage(this, UserMessage{extensions.error(), MessageIcon::Information});
        m_ui->txtCompanionExtensions->setFocus(Qt::OtherFocusReason);
        return;
    }
    const Status saved = SavePreferences(m_settings, m_settingsPath, collectValues());
    // The new values hold for this run even when the file could not be written.
    if (!saved)
        m_prompter.showMessage(this, UserMessage{saved.error(), MessageIcon::Warning});
    if (m_grid) {
        m_grid->applyGridSettings(m_settings, true);
        applyColumnDisplayOrder(m_grid->horizontalHeader(), m_columns->list().displayOrder());
    }
    QDialog::accept();
}

} // namespace corvane
