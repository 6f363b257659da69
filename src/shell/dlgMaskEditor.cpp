#include "dlgMaskEditor.h"

#include "FieldHelpers.h"
#include "RuleTextEdit.h"
#include "RuleValidator.h"
#include "ThemeIcons.h"
#include "tags/MaskEditor.h"
#include "ui_dlgMaskEditor.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>

namespace corvane {

dlgMaskEditor::dlgMaskEditor(MaskEditor &state, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::dlgMaskEditor>()), m_state(state)
{
    m_ui->setupUi(this);
    RuleTextEdit *txtPreview = m_ui->txtPreview;
    txtPreview->setRule(InputRule::FileNameText);
    txtPreview->setMinimumSize(txtPreview->fontMetrics().averageCharWidth() * 48,
                               txtPreview->fontMetrics().lineSpacing() * 4 + 12);
    applyRule(m_ui->txtSaperator, InputRule::FileNameText);

    // One button per field of the mask, three to a row.
    QList<QWidget *> order = {txtPreview, m_ui->optID3V1, m_ui->optID3V2, m_ui->optID3};
    order += addMaskFieldButtons(m_ui->fraFields, m_ui->fieldLayout, 3,
                                 [this](const QString &field) { insertField(field); });
    order << m_ui->chkSaperator << m_ui->txtSaperator << m_ui->cmdClear << m_ui->cmdOK
          << m_ui->cmdCancel;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    m_ui->cmdClear->setIcon(
        themeIcon(QStringLiteral("edit-clear"), QStyle::SP_LineEditClearButton));
    m_ui->cmdOK->setIcon(themeIcon(QStringLiteral("dialog-ok"), QStyle::SP_DialogOkButton));
    m_ui->cmdCancel->setIcon(
        themeIcon(QStringLiteral("dialog-cancel"), QStyle::SP_DialogCancelButton));

    // The state at opening: the first version, the mask and the separator kept from before.
    m_ui->optID3V1->setChecked(true);
    txtPreview->setPlainText(m_state.PreviewText());
    m_ui->txtSaperator->setText(m_state.Saperator());
    const bool withSaperator = m_state.saperatorChecked();
    m_ui->chkSaperator->setChecked(withSaperator);
    m_ui->txtSaperator->setEnabled(withSaperator);
    setGreyed(m_ui->txtSaperator, !withSaperator);

    connect(m_ui->chkSaperator, &QCheckBox::toggled, this, &dlgMaskEditor::saperatorToggled);
    connect(m_ui->cmdClear, &QPushButton::clicked, txtPreview, &QPlainTextEdit::clear);
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &dlgMaskEditor::okClicked);
    connect(m_ui->cmdCancel, &QPushButton::clicked, this, &dlgMaskEditor::cancelClicked);

    setMinimumSize(sizeHint());
    txtPreview->setFocus(Qt::OtherFocusReason);
    txtPreview->moveCursor(QTextCursor::End);
}

dlgMaskEditor::~dlgMaskEditor() = default;

void dlgMaskEditor::saperatorToggled(bool checked)
{
    m_ui->txtSaperator->setEnabled(checked);
    setGreyed(m_ui->txtSaperator, !checked);
    if (!checked)
        m_ui->txtSaperator->clear();
}

void dlgMaskEditor::insertField(const QString &field)
{
    const QString insertion =
        maskInsertion(m_ui->txtPreview->toPlainText(), m_ui->chkSaperator->isChecked(),
                      m_ui->txtSaperator->text(),
                      m_ui->optID3->isChecked()     ? MaskTag::Either
                      : m_ui->optID3V2->isChecked() ? MaskTag::ID3V2
                                                    : MaskTag::ID3V1,
                      field);
    // Appended at the end whatever the caret; the tokens' brackets bypass the key filter.
    QTextCursor cursor(m_ui->txtPreview->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(insertion);
    m_ui->txtPreview->setTextCursor(cursor);
}

void dlgMaskEditor::okClicked()
{
    m_state.accept(m_ui->txtPreview->toPlainText(), m_ui->txtSaperator->text());
    accept();
}

void dlgMaskEditor::cancelClicked()
{
    m_state.cancel();
    reject();
}

void openMaskEditor(MaskEditor &state, QPlainTextEdit *txtMaskPreview, QWidget *parent)
{
    state.open(txtMaskPreview->toPlainText());
    {
        dlgMaskEditor dialog(state, parent);
        dialog.exec();
    }
    const std::optional<QString> mask = state.result();
    if (mask && *mask != txtMaskPreview->toPlainText())
        txtMaskPreview->setPlainText(*mask);
}

} // namespace corvane
