#include "frmSplash.h"

#include "common/Messages.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace corvane {

frmSplash::frmSplash(int milliseconds, QWidget *parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setModal(true);
    auto *icon = new QLabel(this);
    icon->setPixmap(QApplication::windowIcon().pixmap(96, 96));
    icon->setAlignment(Qt::AlignCenter);
    auto *title = new QLabel(
        QStringLiteral("<h1>") + programTitle().toHtmlEscaped() + QStringLiteral("</h1>"), this);
    title->setAlignment(Qt::AlignCenter);
    auto *version = new QLabel(QStringLiteral("Version ") + QLatin1String(CORVANE_VERSION), this);
    version->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 30, 40, 30);
    layout->addWidget(icon);
    layout->addWidget(title);
    layout->addWidget(version);
    QTimer::singleShot(milliseconds, this, &QDialog::accept);
}

void frmSplash::mousePressEvent(QMouseEvent *)
{
    accept();
}

} // namespace corvane
