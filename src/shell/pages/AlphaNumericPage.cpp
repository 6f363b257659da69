#include "pages/AlphaNumericPage.h"

#include "FieldHelpers.h"
#include "RuleValidator.h"
#include "engine/FieldRules.h"
#include "engine/MethodParameters.h"
#include "engine/methods/AlphaNumericMethod.h"
#include "settings/ProgramSettings.h"
#include "ui_AlphaNumericPage.h"

namespace corvane {

namespace {

// The spinner stops where the field's input rule does.
constexpr int kAlphabeticStepMaximum = kAlphabeticStepLimit - 1;

} // namespace

AlphaNumericPage::AlphaNumericPage(const ProgramSettings &settings, QWidget *parent)
    : MethodPage(parent), m_ui(std::make_unique<Ui::AlphaNumericPage>()), m_settings(settings)
{
    m_ui->setupUi(this);
    applyFieldRules(MethodTab::AlphaNumeric);
    m_ui->udStartWith->setBuddy(m_ui->txtStartWith);
    setUpDownRange(m_ui->udStartWith, MethodTab::AlphaNumeric, "txtStartWith");
    m_ui->udIncrement->setBuddy(m_ui->txtIncrement);
    setUpDownRange(m_ui->udIncrement, MethodTab::AlphaNumeric, "txtIncrement");

    connect(m_ui->optNumeric, &QRadioButton::clicked, this, [this] { kindChosen(false); });
    connect(m_ui->optAlphabetic, &QRadioButton::clicked, this, [this] { kindChosen(true); });
    connect(m_ui->optIncrement, &QRadioButton::toggled, this, [this](bool increment) {
        m_ui->lblIncrementDecrement->setText(increment ? tr("Increment By") : tr("Decrement By"));
    });
    connect(m_ui->txtPadding, &QLineEdit::textChanged, this, &AlphaNumericPage::paddingChanged);
}

AlphaNumericPage::~AlphaNumericPage() = default;

QPushButton *AlphaNumericPage::settingsButton() const
{
    return m_ui->cmdSettings;
}

void AlphaNumericPage::read(MethodParameters &parameters) const
{
    AlphaNumericParameters &a = parameters.alphaNumeric;
    a.optDecrement = m_ui->optDecrement->isChecked();
    a.optAlphabetic = m_ui->optAlphabetic->isChecked();
    a.txtPadding = m_ui->txtPadding->text();
    a.txtStartWith = m_ui->txtStartWith->text();
    a.txtIncrement = m_ui->txtIncrement->text();
    a.chkInsertBefore = m_ui->chkInsertBefore->isChecked();
    a.chkInsertAfter = m_ui->chkInsertAfter->isChecked();
}

void AlphaNumericPage::fill(const MethodParameters &parameters)
{
    const AlphaNumericParameters &a = parameters.alphaNumeric;
    (a.optDecrement ? m_ui->optDecrement : m_ui->optIncrement)->setChecked(true);
    (a.optAlphabetic ? m_ui->optAlphabetic : m_ui->optNumeric)->setChecked(true);
    showKind(a.optAlphabetic);
    m_ui->txtPadding->setText(a.txtPadding);
    m_ui->txtStartWith->setText(a.txtStartWith);
    m_ui->txtIncrement->setText(a.txtIncrement);
    m_ui->chkInsertBefore->setChecked(a.chkInsertBefore);
    m_ui->chkInsertAfter->setChecked(a.chkInsertAfter);
}

void AlphaNumericPage::applyCorrections(const MethodParameters &corrected)
{
    // Only the fields validation may change; a write of the same text changes nothing.
    setTextIfChanged(m_ui->txtStartWith, corrected.alphaNumeric.txtStartWith);
    setTextIfChanged(m_ui->txtIncrement, corrected.alphaNumeric.txtIncrement);
}

void AlphaNumericPage::kindChosen(bool alphabetic)
{
    showKind(alphabetic);
    MethodParameters p;
    read(p);
    chooseSequenceKind(p.alphaNumeric, alphabetic, m_settings);
    m_ui->txtStartWith->setText(p.alphaNumeric.txtStartWith);
    setTextIfChanged(m_ui->txtIncrement, p.alphaNumeric.txtIncrement);
}

// The rules and spinners of the start and step fields follow the kind of sequence.
void AlphaNumericPage::showKind(bool alphabetic)
{
    m_ui->udStartWith->setVisible(!alphabetic);
    m_ui->udStartWith->setMinimum(m_settings.MinNumVal);
    if (alphabetic)
        m_ui->udIncrement->setMaximum(kAlphabeticStepMaximum);
    else
        setUpDownRange(m_ui->udIncrement, MethodTab::AlphaNumeric, "txtIncrement");
    applyFieldRules(MethodTab::AlphaNumeric);
}

void AlphaNumericPage::paddingChanged()
{
    // The mask limits what can be typed into the start and step fields; longer texts already
    // there are cut when the preview validates them.
    applyFieldRules(MethodTab::AlphaNumeric);
}

} // namespace corvane
