#include "frmSplash.h"

#include "common/Messages.h"
#include "ui_frmSplash.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

namespace corvane {

frmSplash::frmSplash(int milliseconds, QWidget *parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      m_ui(std::make_unique<Ui::frmSplash>())
{
    m_ui->setupUi(this);
    m_ui->lblIcon->setPixmap(QApplication::windowIcon().pixmap(96, 96));
    m_ui->lblTitle->setText(QStringLiteral("<h1>") + programTitle().toHtmlEscaped() +
                            QStringLiteral("</h1>"));
    m_ui->lblVersion->setText(tr("Version %1").arg(QLatin1String(CORVANE_VERSION)));
    QTimer::singleShot(milliseconds, this, &QDialog::accept);
}

frmSplash::~frmSplash() = default;

void frmSplash::mousePressEvent(QMouseEvent *)
{
    accept();
}

} // namespace corvane
