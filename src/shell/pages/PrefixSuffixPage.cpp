#include "pages/PrefixSuffixPage.h"

#include "RuleValidator.h"
#include "engine/FieldRules.h"
#include "engine/MethodParameters.h"
#include "engine/methods/PrefixSuffixMethod.h"
#include "ui_PrefixSuffixPage.h"

namespace corvane {

PrefixSuffixPage::PrefixSuffixPage(QWidget *parent)
    : MethodPage(parent), m_ui(std::make_unique<Ui::PrefixSuffixPage>())
{
    m_ui->setupUi(this);
    applyFieldRules(MethodTab::PrefixSuffix);
}

PrefixSuffixPage::~PrefixSuffixPage() = default;

void PrefixSuffixPage::read(MethodParameters &parameters) const
{
    parameters.prefixSuffix.txtPrefix = m_ui->txtPrefix->text();
    parameters.prefixSuffix.txtSuffix = m_ui->txtSuffix->text();
}

void PrefixSuffixPage::fill(const MethodParameters &parameters)
{
    m_ui->txtPrefix->setText(parameters.prefixSuffix.txtPrefix);
    m_ui->txtSuffix->setText(parameters.prefixSuffix.txtSuffix);
}

} // namespace corvane
