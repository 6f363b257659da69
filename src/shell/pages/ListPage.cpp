#include "pages/ListPage.h"

#include "ThemeIcons.h"
#include "engine/MethodParameters.h"
#include "engine/methods/ListMethod.h"
#include "ui_ListPage.h"

namespace corvane {

ListPage::ListPage(QWidget *parent) : MethodPage(parent), m_ui(std::make_unique<Ui::ListPage>())
{
    m_ui->setupUi(this);
    m_ui->cmdLoadNames->setIcon(
        themeIcon(QStringLiteral("document-open"), QStyle::SP_DialogOpenButton));
    // A list of names is read as typed: no line wraps into two.
    m_ui->txtNewNames->setLineWrapMode(QPlainTextEdit::NoWrap);
}

ListPage::~ListPage() = default;

void ListPage::read(MethodParameters &parameters) const
{
    parameters.list.txtNewNames = m_ui->txtNewNames->toPlainText();
    parameters.list.chkKeepExtension = m_ui->chkKeepExtension->isChecked();
}

void ListPage::fill(const MethodParameters &parameters)
{
    m_ui->txtNewNames->setPlainText(parameters.list.txtNewNames);
    m_ui->chkKeepExtension->setChecked(parameters.list.chkKeepExtension);
}

QPushButton *ListPage::loadButton() const
{
    return m_ui->cmdLoadNames;
}

void ListPage::setNames(const QString &names)
{
    m_ui->txtNewNames->setPlainText(names);
}

} // namespace corvane
