#include "dlgMaskEditor.h"

#include "FieldHelpers.h"
#include "RuleTextEdit.h"
#include "ThemeIcons.h"
#include "tags/MaskEditor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace corvane {

dlgMaskEditor::dlgMaskEditor(MaskEditor &state, QWidget *parent) : QDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("dlgMaskEditor"));
    setWindowTitle(QStringLiteral("ID3 Mask Editor"));

    txtPreview = new RuleTextEdit(InputRule::FileNameText, this);
    txtPreview->setObjectName(QStringLiteral("txtPreview"));
    txtPreview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtPreview->setTabChangesFocus(true);
    txtPreview->setMinimumSize(txtPreview->fontMetrics().averageCharWidth() * 48,
                               txtPreview->fontMetrics().lineSpacing() * 4 + 12);
    auto *lblPreview =
        makeLabel(this, QStringLiteral("lblPreview"), QStringLiteral("Preview"), txtPreview);

    auto *version = new QGroupBox(this);
    version->setObjectName(QStringLiteral("fraVersion"));
    optID3V1 = makeOption(version, QStringLiteral("optID3V1"), QStringLiteral("ID3V1"));
    optID3V2 = makeOption(version, QStringLiteral("optID3V2"), QStringLiteral("ID3V2"));
    auto *versionLayout = new QHBoxLayout(version);
    versionLayout->addWidget(optID3V1);
    versionLayout->addWidget(optID3V2);
    versionLayout->addStretch();

    auto *fields = new QGroupBox(this);
    fields->setObjectName(QStringLiteral("fraFields"));
    auto *fieldLayout = new QGridLayout(fields);
    const QStringList captions = maskFieldCaptions();
    for (qsizetype i = 0; i < captions.size(); ++i) {
        auto *button = new QPushButton(captions[i], fields);
        button->setObjectName(QStringLiteral("cmdID3Tag(%1)").arg(i));
        button->setAutoDefault(false);
        button->setToolTip(QStringLiteral("Add the %1 field to the mask").arg(captions[i]));
        fieldLayout->addWidget(button, static_cast<int>(i / 3), static_cast<int>(i % 3));
        cmdID3Tag.append(button);
        connect(button, &QPushButton::clicked, this,
                [this, field = captions[i]] { insertField(field); });
    }

    chkSaperator = makeCheck(this, QStringLiteral("chkSaperator"), QStringLiteral("Saperator"));
    txtSaperator = makeField(this, QStringLiteral("txtSaperator"), InputRule::FileNameText);
    auto *saperatorRow = new QHBoxLayout;
    saperatorRow->addWidget(chkSaperator);
    saperatorRow->addWidget(txtSaperator, 1);

    cmdClear =
        new QPushButton(themeIcon(QStringLiteral("edit-clear"), QStyle::SP_LineEditClearButton),
                        QStringLiteral("&Reset"), this);
    cmdClear->setObjectName(QStringLiteral("cmdClear"));
    cmdClear->setAutoDefault(false);
    cmdOK = new QPushButton(themeIcon(QStringLiteral("dialog-ok"), QStyle::SP_DialogOkButton),
                            QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel =
        new QPushButton(themeIcon(QStringLiteral("dialog-cancel"), QStyle::SP_DialogCancelButton),
                        QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdClear);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblPreview);
    layout->addWidget(txtPreview, 1);
    layout->addWidget(version);
    layout->addWidget(fields);
    layout->addLayout(saperatorRow);
    layout->addLayout(buttons);

    QList<QWidget *> order = {txtPreview, optID3V1, optID3V2};
    for (QPushButton *button : cmdID3Tag)
        order.append(button);
    order << chkSaperator << txtSaperator << cmdClear << cmdOK << cmdCancel;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    // The state at opening: the first version, the mask and the separator kept from before.
    optID3V1->setChecked(true);
    txtPreview->setPlainText(m_state.PreviewText());
    txtSaperator->setText(m_state.Saperator());
    const bool withSaperator = m_state.saperatorChecked();
    chkSaperator->setChecked(withSaperator);
    txtSaperator->setEnabled(withSaperator);
    setGreyed(txtSaperator, !withSaperator);

    connect(chkSaperator, &QCheckBox::toggled, this, &dlgMaskEditor::saperatorToggled);
    connect(cmdClear, &QPushButton::clicked, txtPreview, &QPlainTextEdit::clear);
    connect(cmdOK, &QPushButton::clicked, this, &dlgMaskEditor::okClicked);
    connect(cmdCancel, &QPushButton::clicked, this, &dlgMaskEditor::cancelClicked);

    setMinimumSize(sizeHint());
    txtPreview->setFocus(Qt::OtherFocusReason);
    txtPreview->moveCursor(QTextCursor::End);
}

void dlgMaskEditor::saperatorToggled(bool checked)
{
    txtSaperator->setEnabled(checked);
    setGreyed(txtSaperator, !checked);
    if (!checked)
        txtSaperator->clear();
}

void dlgMaskEditor::insertField(const QString &field)
{
    const QString insertion = maskInsertion(txtPreview->toPlainText(), chkSaperator->isChecked(),
                                            txtSaperator->text(), optID3V2->isChecked(), field);
    // Appended at the end whatever the caret; the tokens' brackets bypass the key filter.
    QTextCursor cursor(txtPreview->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(insertion);
    txtPreview->setTextCursor(cursor);
}

void dlgMaskEditor::okClicked()
{
    m_state.accept(txtPreview->toPlainText(), txtSaperator->text());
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
