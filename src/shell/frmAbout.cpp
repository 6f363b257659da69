#include "frmAbout.h"

#include "common/Messages.h"
#include "ui_frmAbout.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

namespace corvane {

frmAbout::frmAbout(QWidget *parent) : QDialog(parent), m_ui(std::make_unique<Ui::frmAbout>())
{
    m_ui->setupUi(this);
    setWindowTitle(tr("About %1").arg(programTitle()));
    m_ui->lblIcon->setPixmap(QApplication::windowIcon().pixmap(64, 64));
    m_ui->lblTitle->setText(QStringLiteral("<h2>") + programTitle().toHtmlEscaped() +
                            QStringLiteral("</h2>"));
    m_ui->lblVersion->setText(tr("Version %1").arg(QLatin1String(CORVANE_VERSION)));
    m_ui->buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    connect(m_ui->buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

frmAbout::~frmAbout() = default;

} // namespace corvane
