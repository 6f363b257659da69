#include "pages/InsertDeletePage.h"

#include "FieldHelpers.h"
#include "engine/MethodParameters.h"
#include "engine/methods/InsertDeleteMethod.h"
#include "ui_InsertDeletePage.h"

namespace corvane {

InsertDeletePage::InsertDeletePage(QWidget *parent)
    : MethodPage(parent), m_ui(std::make_unique<Ui::InsertDeletePage>())
{
    m_ui->setupUi(this);
    applyFieldRules(MethodTab::InsertDelete);
    const std::pair<QLineEdit *, UpDownControl *> positions[] = {
        {m_ui->txtInsCharPos, m_ui->udInsCharPos},
        {m_ui->txtDelFromChar, m_ui->udDelFromChar},
        {m_ui->txtDelNoOfChars, m_ui->udDelNoOfChars}};
    for (const auto &[field, upDown] : positions) {
        upDown->setBuddy(field);
        setUpDownRange(upDown, MethodTab::InsertDelete, field->objectName().toLatin1().constData());
    }
    connect(m_ui->optInsert, &QRadioButton::clicked, this, [this] { chosen(false); });
    connect(m_ui->optDelete, &QRadioButton::clicked, this, [this] { chosen(true); });
}

InsertDeletePage::~InsertDeletePage() = default;

void InsertDeletePage::read(MethodParameters &parameters) const
{
    InsertDeleteParameters &p = parameters.insertDelete;
    p.optDelete = m_ui->optDelete->isChecked();
    p.txtInsText = m_ui->txtInsText->text();
    p.txtInsCharPos = m_ui->txtInsCharPos->text();
    p.txtDelFromChar = m_ui->txtDelFromChar->text();
    p.txtDelNoOfChars = m_ui->txtDelNoOfChars->text();
}

void InsertDeletePage::fill(const MethodParameters &parameters)
{
    const InsertDeleteParameters &p = parameters.insertDelete;
    m_ui->txtInsText->setText(p.txtInsText);
    m_ui->txtInsCharPos->setText(p.txtInsCharPos);
    m_ui->txtDelFromChar->setText(p.txtDelFromChar);
    m_ui->txtDelNoOfChars->setText(p.txtDelNoOfChars);
    (p.optDelete ? m_ui->optDelete : m_ui->optInsert)->setChecked(true);
    chosen(p.optDelete);
}

// The chosen side's frame is the one to type into; the other is greyed.
void InsertDeletePage::chosen(bool del)
{
    MethodParameters p;
    read(p);
    chooseInsertOrDelete(p.insertDelete, del);
    if (del)
        setTextIfChanged(m_ui->txtDelFromChar, p.insertDelete.txtDelFromChar);
    else
        setTextIfChanged(m_ui->txtInsCharPos, p.insertDelete.txtInsCharPos);
    m_ui->fmeInsert->setEnabled(!del);
    m_ui->fmeDelete->setEnabled(del);
    for (QWidget *field : {m_ui->txtInsText, m_ui->txtInsCharPos})
        setGreyed(field, del);
    for (QWidget *field : {m_ui->txtDelFromChar, m_ui->txtDelNoOfChars})
        setGreyed(field, !del);
}

} // namespace corvane
