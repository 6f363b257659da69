#pragma once

#include <QDialog>
#include <QList>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace corvane {

class MaskEditor;
class RuleTextEdit;

// The ID3 mask editor: builds a mask from field buttons, with an optional separator between
// them. Its mask and separator live in a MaskEditor that outlives the dialog.
class dlgMaskEditor final : public QDialog
{
    Q_OBJECT

public:
    dlgMaskEditor(MaskEditor &state, QWidget *parent = nullptr);

    RuleTextEdit *txtPreview;
    QCheckBox *chkSaperator;
    QLineEdit *txtSaperator;
    QRadioButton *optID3V1, *optID3V2;
    QList<QPushButton *> cmdID3Tag;
    QPushButton *cmdClear, *cmdOK, *cmdCancel;

private:
    void saperatorToggled(bool checked);
    void insertField(const QString &field);
    void okClicked();
    void cancelClicked();

    MaskEditor &m_state;
};

// cmdMaskEditor: opens the editor on the main window's mask and, after OK, puts the edited
// mask back into it.
void openMaskEditor(MaskEditor &state, QPlainTextEdit *txtMaskPreview, QWidget *parent);

} // namespace corvane
