#pragma once

#include "common/Colors.h"

#include <QDialog>

#include <memory>

class QLineEdit;

namespace Ui {
class dlgPreferences;
}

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

    ~dlgPreferences() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setUpGridSettings();
    void setUpColumnSettings();
    void setUpGeneralSettings();

    void showValues(const PreferenceValues &values);
    void FillColumnList();
    PreferenceValues collectValues() const;
    void showGridChanged();
    void PickColor(ColorSwatch *swatch);
    void browseBackPicture();
    void BrowseForFolder(QLineEdit *box);
    void moveCurrentRow(bool up);
    void SetDefault();

    std::unique_ptr<Ui::dlgPreferences> m_ui;
    ProgramSettings &m_settings;
    QString m_settingsPath;
    Prompter &m_prompter;
    FileGridView *m_grid;
    ColumnListModel *m_columns;
};

} // namespace corvane
