#include "dlgSettings.h"

#include "FieldHelpers.h"
#include "Prompter.h"
#include "engine/NumberingSettingsCheck.h"
#include "settings/ProgramSettings.h"
#include "settings/SaveSettings.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

QLineEdit *limitField(QWidget *parent, const QString &name, InputRule rule, const QString &value)
{
    QLineEdit *field = makeField(parent, name, rule);
    field->setMaxLength(1);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 3 + 12);
    field->setText(value);
    selectAllOnFocus(field);
    return field;
}

QGroupBox *limitFrame(QWidget *parent, const QString &name, const QString &caption,
                      QLineEdit *minimum, QLineEdit *maximum)
{
    auto *frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    auto *form = new QFormLayout(frame);
    form->addRow(new QLabel(QStringLiteral("Minimum"), frame), minimum);
    form->addRow(new QLabel(QStringLiteral("Maximum"), frame), maximum);
    return frame;
}

} // namespace

dlgSettings::dlgSettings(ProgramSettings &settings, QString settingsPath, Prompter &prompter,
                         QWidget *parent)
    : QDialog(parent), m_settings(settings), m_settingsPath(std::move(settingsPath)),
      m_prompter(prompter)
{
    setObjectName(QStringLiteral("dlgSettings"));
    setWindowTitle(QStringLiteral("Settings"));

    txtMinNumVal = limitField(this, QStringLiteral("txtMinNumVal"), InputRule::SingleDigit,
                              QString::number(settings.MinNumVal));
    txtMaxNumVal = limitField(this, QStringLiteral("txtMaxNumVal"), InputRule::SingleDigit,
                              QString::number(settings.MaxNumVal));
    txtMinAlphVal = limitField(this, QStringLiteral("txtMinAlphVal"), InputRule::SingleLetter,
                               settings.MinAlphVal);
    txtMaxAlphVal = limitField(this, QStringLiteral("txtMaxAlphVal"),
                               InputRule::SingleLetterOrEmpty, settings.MaxAlphVal);

    auto *frames = new QHBoxLayout;
    frames->addWidget(limitFrame(this, QStringLiteral("fraNumeric"), QStringLiteral("Numeric"),
                                 txtMinNumVal, txtMaxNumVal));
    frames->addWidget(limitFrame(this, QStringLiteral("fraAlphabetic"),
                                 QStringLiteral("Alphabetic"), txtMinAlphVal, txtMaxAlphVal));

    auto *cmdOk = new QPushButton(QStringLiteral("&OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    auto *cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOk, &QPushButton::clicked, this, &dlgSettings::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &dlgSettings::reject);
}

void dlgSettings::accept()
{
    const NumberingSettingsInput input{txtMinNumVal->text(), txtMaxNumVal->text(),
                                       txtMinAlphVal->text(), txtMaxAlphVal->text()};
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
