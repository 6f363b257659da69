#include "pages/GeneralPage.h"

#include "FieldHelpers.h"
#include "engine/MethodParameters.h"
#include "engine/methods/GeneralMethod.h"
#include "ui_GeneralPage.h"

namespace corvane {

GeneralPage::GeneralPage(QWidget *parent)
    : MethodPage(parent), m_ui(std::make_unique<Ui::GeneralPage>())
{
    m_ui->setupUi(this);
    addChoices(m_ui->cmbNewFileNameFormat, caseFormatChoices());
    addChoices(m_ui->cmbExtensionFormat, caseFormatChoices());
    m_ui->txtAddChangeExtension->setVisible(false);

    connect(m_ui->chkAddChangeExtension, &QCheckBox::toggled, this,
            &GeneralPage::addChangeExtensionToggled);
    connect(m_ui->chkRemoveExtension, &QCheckBox::toggled, this,
            &GeneralPage::removeExtensionToggled);
}

GeneralPage::~GeneralPage() = default;

void GeneralPage::read(MethodParameters &parameters) const
{
    GeneralParameters &p = parameters.general;
    p.cmbNewFileNameFormat = choiceOf(m_ui->cmbNewFileNameFormat);
    p.cmbExtensionFormat = choiceOf(m_ui->cmbExtensionFormat);
    p.chkReverseFileName = m_ui->chkReverseFileName->isChecked();
    p.chkRemoveExtension = m_ui->chkRemoveExtension->isChecked();
    p.chkAddChangeExtension = m_ui->chkAddChangeExtension->isChecked();
    p.txtAddChangeExtension = m_ui->txtAddChangeExtension->text();
}

void GeneralPage::fill(const MethodParameters &parameters)
{
    const GeneralParameters &p = parameters.general;
    selectText(m_ui->cmbNewFileNameFormat, p.cmbNewFileNameFormat);
    selectText(m_ui->cmbExtensionFormat, p.cmbExtensionFormat);
    m_ui->chkReverseFileName->setChecked(p.chkReverseFileName);
    m_ui->chkRemoveExtension->setChecked(p.chkRemoveExtension);
    m_ui->chkAddChangeExtension->setChecked(p.chkAddChangeExtension);
    m_ui->txtAddChangeExtension->setVisible(p.chkAddChangeExtension);
    m_ui->txtAddChangeExtension->setText(p.txtAddChangeExtension);
}

void GeneralPage::addChangeExtensionToggled(bool checked)
{
    MethodParameters p;
    read(p);
    setAddChangeExtension(p.general, checked);
    m_ui->chkRemoveExtension->setChecked(p.general.chkRemoveExtension);
    setTextIfChanged(m_ui->txtAddChangeExtension, p.general.txtAddChangeExtension);
    m_ui->txtAddChangeExtension->setVisible(checked);
}

void GeneralPage::removeExtensionToggled(bool checked)
{
    MethodParameters p;
    read(p);
    setRemoveExtension(p.general, checked);
    m_ui->chkAddChangeExtension->setChecked(p.general.chkAddChangeExtension);
}

} // namespace corvane
