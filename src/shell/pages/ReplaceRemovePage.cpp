#include "pages/ReplaceRemovePage.h"

#include "FieldHelpers.h"
#include "RuleValidator.h"
#include "engine/FieldRules.h"
#include "engine/MethodParameters.h"
#include "engine/methods/ReplaceRemoveMethod.h"
#include "ui_ReplaceRemovePage.h"

namespace corvane {

ReplaceRemovePage::ReplaceRemovePage(QWidget *parent)
    : MethodPage(parent), m_ui(std::make_unique<Ui::ReplaceRemovePage>())
{
    m_ui->setupUi(this);
    applyFieldRules(MethodTab::ReplaceRemove);
    m_ui->udStartOnOccurance->setBuddy(m_ui->txtStartOnOccurance);
    setUpDownRange(m_ui->udStartOnOccurance, MethodTab::ReplaceRemove, "txtStartOnOccurance");
    m_ui->udOccuranceCount->setBuddy(m_ui->txtOccuranceCount);
    setUpDownRange(m_ui->udOccuranceCount, MethodTab::ReplaceRemove, "txtOccuranceCount");

    connect(m_ui->optReplace, &QRadioButton::clicked, this, [this] { replaceChosen(true); });
    connect(m_ui->optRemove, &QRadioButton::clicked, this, [this] { replaceChosen(false); });
    connect(m_ui->chkAllOccurance, &QCheckBox::toggled, this,
            &ReplaceRemovePage::allOccuranceToggled);
    connect(m_ui->chkRegularExpression, &QCheckBox::toggled, this,
            &ReplaceRemovePage::regularExpressionToggled);
}

ReplaceRemovePage::~ReplaceRemovePage() = default;

void ReplaceRemovePage::read(MethodParameters &parameters) const
{
    ReplaceRemoveParameters &p = parameters.replaceRemove;
    p.optRemove = m_ui->optRemove->isChecked();
    p.txtReplaceThis = m_ui->txtReplaceThis->text();
    p.txtReplaceWith = m_ui->txtReplaceWith->text();
    p.chkCaseSensitive = m_ui->chkCaseSensitive->isChecked();
    p.chkAllOccurance = m_ui->chkAllOccurance->isChecked();
    p.txtStartOnOccurance = m_ui->txtStartOnOccurance->text();
    p.txtOccuranceCount = m_ui->txtOccuranceCount->text();
    p.chkRegularExpression = m_ui->chkRegularExpression->isChecked();
}

void ReplaceRemovePage::fill(const MethodParameters &parameters)
{
    const ReplaceRemoveParameters &p = parameters.replaceRemove;
    (p.optRemove ? m_ui->optRemove : m_ui->optReplace)->setChecked(true);
    replaceChosen(!p.optRemove);
    m_ui->txtReplaceThis->setText(p.txtReplaceThis);
    m_ui->txtReplaceWith->setText(p.txtReplaceWith);
    m_ui->chkRegularExpression->setChecked(p.chkRegularExpression);
    regularExpressionToggled(p.chkRegularExpression);
    m_ui->chkCaseSensitive->setChecked(p.chkCaseSensitive);
    m_ui->chkAllOccurance->setChecked(p.chkAllOccurance);
    allOccuranceToggled(p.chkAllOccurance);
    m_ui->txtStartOnOccurance->setText(p.txtStartOnOccurance);
    m_ui->txtOccuranceCount->setText(p.txtOccuranceCount);
}

void ReplaceRemovePage::regularExpressionToggled(bool)
{
    applyFieldRules(MethodTab::ReplaceRemove);
}

void ReplaceRemovePage::replaceChosen(bool replace)
{
    m_ui->txtReplaceWith->setEnabled(replace);
    setGreyed(m_ui->txtReplaceWith, !replace);
}

void ReplaceRemovePage::allOccuranceToggled(bool checked)
{
    MethodParameters p;
    read(p);
    setAllOccurance(p.replaceRemove, checked);
    setTextIfChanged(m_ui->txtStartOnOccurance, p.replaceRemove.txtStartOnOccurance);
    setTextIfChanged(m_ui->txtOccuranceCount, p.replaceRemove.txtOccuranceCount);
    for (QWidget *control : {static_cast<QWidget *>(m_ui->txtStartOnOccurance),
                             static_cast<QWidget *>(m_ui->txtOccuranceCount),
                             static_cast<QWidget *>(m_ui->udStartOnOccurance),
                             static_cast<QWidget *>(m_ui->udOccuranceCount)})
        control->setEnabled(!checked);
    setGreyed(m_ui->txtStartOnOccurance, checked);
    setGreyed(m_ui->txtOccuranceCount, checked);
}

} // namespace corvane
