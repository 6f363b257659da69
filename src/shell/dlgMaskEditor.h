#pragma once

#include <QDialog>

#include <memory>

class QPlainTextEdit;

namespace Ui {
class dlgMaskEditor;
}

namespace corvane {

class MaskEditor;

// The ID3 mask editor: builds a mask from field buttons, with an optional separator between
// them. Its mask and separator live in a MaskEditor that outlives the dialog.
class dlgMaskEditor final : public QDialog
{
    Q_OBJECT

public:
    dlgMaskEditor(MaskEditor &state, QWidget *parent = nullptr);
    ~dlgMaskEditor() override;

private:
    void saperatorToggled(bool checked);
    void insertField(const QString &field);
    void okClicked();
    void cancelClicked();

    std::unique_ptr<Ui::dlgMaskEditor> m_ui;
    MaskEditor &m_state;
};

// cmdMaskEditor: opens the editor on the main window's mask and, after OK, puts the edited
// mask back into it.
void openMaskEditor(MaskEditor &state, QPlainTextEdit *txtMaskPreview, QWidget *parent);

} // namespace corvane
