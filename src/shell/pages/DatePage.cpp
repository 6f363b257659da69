#include "pages/DatePage.h"

#include "FieldHelpers.h"
#include "RuleValidator.h"
#include "engine/FieldRules.h"
#include "engine/MethodParameters.h"
#include "engine/MissingData.h"
#include "engine/methods/DateMethod.h"
#include "ui_DatePage.h"

namespace corvane {

DatePage::DatePage(QWidget *parent) : MethodPage(parent), m_ui(std::make_unique<Ui::DatePage>())
{
    m_ui->setupUi(this);
    m_ui->dtpStartDate->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    applyFieldRules(MethodTab::Date);
    m_ui->udDtIncrementby->setBuddy(m_ui->txtDtIncrementBy);
    m_ui->udDtIncrementby->setRange(0, dateStepMaximum(periodChoices().front()));
    addChoices(m_ui->cmbPeriod, periodChoices());
    for (QComboBox *part : {m_ui->cmbDtPart1, m_ui->cmbDtPart2, m_ui->cmbDtPart3})
        addChoices(part, datePartChoices());
    addChoices(m_ui->cmbDateOf, dateOfChoices());
    addChoices(m_ui->cmbTimeOfDay, timeOfDayChoices());
    addChoices(m_ui->cmbDtMissing, dateMissingChoices());

    connect(m_ui->optDtIncrement, &QRadioButton::toggled, this, [this](bool increment) {
        m_ui->lblDtIncrementBy->setText(increment ? tr("Increment By") : tr("Decrement By"));
    });
    connect(m_ui->cmbPeriod, &QComboBox::currentIndexChanged, this, &DatePage::periodChanged);
    connect(m_ui->cmbDateOf, &QComboBox::currentIndexChanged, this, &DatePage::dateOfChanged);
}

DatePage::~DatePage() = default;

void DatePage::read(MethodParameters &parameters) const
{
    DateParameters &p = parameters.date;
    p.optDtDecrement = m_ui->optDtDecrement->isChecked();
    p.dtpStartDate = m_ui->dtpStartDate->date();
    p.txtDtIncrementBy = m_ui->txtDtIncrementBy->text();
    p.cmbPeriod = choiceOf(m_ui->cmbPeriod);
    p.cmbDtPart1 = choiceOf(m_ui->cmbDtPart1);
    p.cmbDtPart2 = choiceOf(m_ui->cmbDtPart2);
    p.cmbDtPart3 = choiceOf(m_ui->cmbDtPart3);
    p.txtSep1 = m_ui->txtSep1->text();
    p.txtSep2 = m_ui->txtSep2->text();
    p.txtDtPrefix = m_ui->txtDtPrefix->text();
    p.txtDtSuffix = m_ui->txtDtSuffix->text();
    p.cmbDateOf = choiceOf(m_ui->cmbDateOf);
    p.cmbTimeOfDay = choiceOf(m_ui->cmbTimeOfDay);
    p.txtTimeSep = m_ui->txtTimeSep->text();
    p.cmbDtMissing = choiceOf(m_ui->cmbDtMissing);
    p.txtDtShift = m_ui->txtDtShift->text();
}

void DatePage::fill(const MethodParameters &parameters)
{
    const DateParameters &p = parameters.date;
    (p.optDtDecrement ? m_ui->optDtDecrement : m_ui->optDtIncrement)->setChecked(true);
    m_ui->dtpStartDate->setDate(p.dtpStartDate);
    m_ui->txtDtIncrementBy->setText(p.txtDtIncrementBy);
    selectText(m_ui->cmbPeriod, p.cmbPeriod);
    periodChanged();
    selectText(m_ui->cmbDtPart1, p.cmbDtPart1);
    selectText(m_ui->cmbDtPart2, p.cmbDtPart2);
    selectText(m_ui->cmbDtPart3, p.cmbDtPart3);
    m_ui->txtSep1->setText(p.txtSep1);
    m_ui->txtSep2->setText(p.txtSep2);
    m_ui->txtDtPrefix->setText(p.txtDtPrefix);
    m_ui->txtDtSuffix->setText(p.txtDtSuffix);
    selectText(m_ui->cmbDateOf, p.cmbDateOf);
    selectText(m_ui->cmbTimeOfDay, p.cmbTimeOfDay);
    m_ui->txtTimeSep->setText(p.txtTimeSep);
    selectText(m_ui->cmbDtMissing, p.cmbDtMissing);
    m_ui->txtDtShift->setText(p.txtDtShift);
    dateOfChanged();
}

// The sequence's fields serve a fixed date, the time of day and the shift an item's own time.
void DatePage::dateOfChanged()
{
    const bool fixed = m_ui->cmbDateOf->currentIndex() <= 0;
    for (QWidget *control :
         {static_cast<QWidget *>(m_ui->optDtIncrement),
          static_cast<QWidget *>(m_ui->optDtDecrement), static_cast<QWidget *>(m_ui->dtpStartDate),
          static_cast<QWidget *>(m_ui->txtDtIncrementBy),
          static_cast<QWidget *>(m_ui->udDtIncrementby), static_cast<QWidget *>(m_ui->cmbPeriod)})
        control->setEnabled(fixed);
    m_ui->txtTimeSep->setEnabled(!fixed);
    m_ui->cmbTimeOfDay->setEnabled(!fixed);
    const bool taken = choiceOf(m_ui->cmbDateOf) == QLatin1String("Taken");
    m_ui->lblDtMissing->setEnabled(taken);
    m_ui->cmbDtMissing->setEnabled(taken);
    m_ui->txtDtShift->setEnabled(!fixed);
}

void DatePage::periodChanged()
{
    m_ui->udDtIncrementby->setMaximum(dateStepMaximum(choiceOf(m_ui->cmbPeriod)));
}

} // namespace corvane
