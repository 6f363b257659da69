#include "dlgSettings.h"

#include "FieldHelpers.h"
#include "Prompter.h"
#include "RuleValidator.h"
#include "engine/NumberingSettingsCheck.h"
#include "settings/ProgramSettings.h"
#include "settings/SaveSettings.h"
#include "ui_dlgSettings.h"

#include <QLineEdit>
#include <QPushButton>

namespace corvane {

namespace {

void setUpLimitField(QLineEdit *field, InputRule rule, const QString &value)
{
    applyRule(field, rule);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 3 + 12);
    field->setText(value);
    selectAllOnFocus(field);
}

} // namespace

dlgSettings::dlgSettings(ProgramSettings &settings, QString settingsPath, Prompter &prompter,
                         QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::dlgSettings>()), m_settings(settings),
      m_settingsPath(std::move(settingsPath)), m_prompter(prompter)
{
    m_ui->setupUi(this);
    setUpLimitField(m_ui->txtMinNumVal, InputRule::SingleDigit,
                    QString::number(settings.MinNumVal));
    setUpLimitField(m_ui->txtMaxNumVal, InputRule::SingleDigit,
                    QString::number(settings.MaxNumVal));
    setUpLimitField(m_ui->txtMinAlphVal, InputRule::SingleLetter, settings.MinAlphVal);
    setUpLimitField(m_ui->txtMaxAlphVal, InputRule::SingleLetterOrEmpty, settings.MaxAlphVal);

    connect(m_ui->cmdOk, &QPushButton::clicked, this, &dlgSettings::accept);
    connect(m_ui->cmdCancel, &QPushButton::clicked, this, &dlgSettings::reject);
}

dlgSettings::~dlgSettings() = default;

void dlgSettings::accept()
{
    const NumberingSettingsInput input{m_ui->txtMinNumVal->text(), m_ui->txtMaxNumVal->text(),
                                       m_ui->txtMinAlphVal->text(), m_ui->txtMaxAlphVal->text()};
    if (const auto refusal = checkNumberingSettings(input)) {
        m_prompter.showMessage(this, refusal->message);
        if (auto *field = findChild<QLineEdit *>(refusal->focusField))
            field->setFocus(Qt::OtherFocusReason);
        return;
    }
    const Status saved =
        SaveNumberingSettings(m_settings, m_settingsPath, input.txtMinNumVal, input.txtMaxNumVal,
                              input.txtMinAlphVal, input.txtMaxAlphVal);
    // The new limits hold for this run even when the file could not be written.
    if (!saved)
        m_prompter.showMessage(this, settingsSaveFailure(saved));
    QDialog::accept();
}

} // namespace corvane
