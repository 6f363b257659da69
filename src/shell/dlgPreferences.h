#pragma once

#include "common/Colors.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace corvane {

class ColorSwatch;
class ColumnListModel;
class FileGridView;
class Prompter;
struct PreferenceValues;
struct ProgramSettings;

// The preferences: the file grid's look, which of its columns show and in what order, the
// start folder, the export folder and whether the rename log opens after every apply. The
// controls hold copies; only OK stores them and applies them to the grid.
class dlgPreferences final : public QDialog
{
    Q_OBJECT

public:
    // grid may be null: the values are then stored but applied nowhere.
    dlgPreferences(ProgramSettings &settings, QString settingsPath, Prompter &prompter,
                   FileGridView *grid, QWidget *parent = nullptr);

    void accept() override;

    // The number of custom colours the colour dialog keeps while this dialog is open.
    static constexpr int kCustomColors = 16;

    QLineEdit *txtBackPicture;
    QPushButton *cmdBackGround;
    QComboBox *cmbGridStyles;
    QCheckBox *chkShowGrid;
    ColorSwatch *shpGridForeColor;
    ColorSwatch *shpGridBackColor;
    ColorSwatch *shpGridForeColorSel;
    ColorSwatch *shpGridBackColorSel;
    ColorSwatch *shpGridColor;
    QPushButton *cmdGridForeColor;
    QPushButton *cmdGridBackColor;
    QPushButton *cmdGridForeColorSel;
    QPushButton *cmdGridBackColorSel;
    QPushButton *cmdGridColor;
    QTableView *vsColumnSettings;
    QPushButton *cmdUp;
    QPushButton *cmdDown;
    QPushButton *cmdSelectAll;
    QPushButton *cmdDeselectAll;
    QPushButton *cmdInvertSelection;
    QLineEdit *txtStartUpFolder;
    QPushButton *cmdStartupFolder;
    QLineEdit *txtExportLocation;
    QPushButton *cmdExportLocation;
    QCheckBox *chkShowRenameLog;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
    QPushButton *cmdSetDefault;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QGroupBox *buildGridSettings();
    QGroupBox *buildColumnSettings();
    QGroupBox *buildGeneralSettings();
    QPushButton *addColorRow(QWidget *frame, QGridLayout *grid, int row, const QString &label,
                             ColorSwatch *swatch, const QString &buttonName);

    void showValues(const PreferenceValues &values);
    void FillColumnList();
    PreferenceValues collectValues() const;
    void showGridChanged();
    void PickColor(ColorSwatch *swatch);
    void browseBackPicture();
    void BrowseForFolder(QLineEdit *box);
    void moveCurrentRow(bool up);
    void SetDefault();

    ProgramSettings &m_settings;
    QString m_settingsPath;
    Prompter &m_prompter;
    FileGridView *m_grid;
    ColumnListModel *m_columns;
};

} // namespace corvane
