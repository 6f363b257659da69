#include "pages/InsertDeletePage.h"

#include "FieldHelpers.h"
#include "RuleValidator.h"
#include "engine/FieldRules.h"
#include "engine/MethodParameters.h"
#include "ui_InsertDeletePage.h"

namespace corvane {

namespace {

constexpr int kInsTextLimit = 100;
constexpr int kPositionDigits = 3;

} // namespace

InsertDeletePage::InsertDeletePage(QWidget *parent)
    : MethodPage(parent), m_ui(std::make_unique<Ui::InsertDeletePage>())
{
    m_ui->setupUi(this);
    applyRule(m_ui->txtInsText, fieldRule::nameText);
    m_ui->txtInsText->setMaxLength(kInsTextLimit);
    applyRule(m_ui->txtInsCharPos, fieldRule::charPosition);
    applyRule(m_ui->txtDelFromChar, fieldRule::charPosition);
    applyRule(m_ui->txtDelNoOfChars, fieldRule::count);
    const std::pair<QLineEdit *, UpDownControl *> positions[] = {
        {m_ui->txtInsCharPos, m_ui->udInsCharPos},
        {m_ui->txtDelFromChar, m_ui->udDelFromChar},
        {m_ui->txtDelNoOfChars, m_ui->udDelNoOfChars}};
    for (const auto &[field, upDown] : positions) {
        field->setMaxLength(kPositionDigits);
        upDown->setBuddy(field);
        upDown->setRange(1, kCharPositionLimit - 1);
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
