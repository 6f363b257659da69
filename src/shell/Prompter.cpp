#include "Prompter.h"

#include "PropertiesDialog.h"

#include <QColorDialog>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace corvane {

namespace {

const QString kFileManagerService = QStringLiteral("org.freedesktop.FileManager1");

// Asks the desktop's file manager (the freedesktop FileManager1 interface) to act on one item.
// False when no file manager is registered or it refuses the call.
bool callFileManager(const QString &method, const QString &path)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    if (!bus.interface()->isServiceRegistered(kFileManagerService).value())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        kFileManagerService, QStringLiteral("/org/freedesktop/FileManager1"), kFileManagerService,
        method);
    call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
    const QDBusMessage reply = bus.call(call, QDBus::Block, 3000);
    return reply.type() == QDBusMessage::ReplyMessage;
}

QMessageBox::Icon toIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        break;
    }
    return QMessageBox::Information;
}

} // namespace

void DesktopPrompter::showMessage(QWidget *parent, const UserMessage &message)
{
    QMessageBox box(toIcon(message.icon), programTitle(), message.text, QMessageBox::Ok, parent);
    box.exec();
}

bool DesktopPrompter::askYesNo(QWidget *parent, const QString &question)
{
    QMessageBox box(QMessageBox::Information, programTitle(), question,
                    QMessageBox::Yes | QMessageBox::No, parent);
    return box.exec() == QMessageBox::Yes;
}

bool DesktopPrompter::askToGoOn(QWidget *parent, const QString &question, const QString &goOn)
{
    QMessageBox box(QMessageBox::Warning, programTitle(), question, QMessageBox::Cancel, parent);
    QPushButton *button = box.addButton(goOn, QMessageBox::AcceptRole);
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == button;
}

QString DesktopPrompter::saveFileName(QWidget *parent, const QString &title,
                                      const QString &initialPath, const QString &filter,
                                      const QString &defaultSuffix)
{
    QFileDialog dialog(parent, title, initialPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

QString DesktopPrompter::openFileName(QWidget *parent, const QString &title,
                                      const QString &initialPath, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, title, initialPath, filter);
}

QString DesktopPrompter::existingFolder(QWidget *parent, const QString &title,
                                        const QString &initialFolder)
{
    return QFileDialog::getExistingDirectory(parent, title, initialFolder);
}

QColor DesktopPrompter::color(QWidget *parent, const QColor &initial)
{
    return QColorDialog::getColor(initial, parent);
}

bool DesktopPrompter::openItem(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool DesktopPrompter::openUrl(const QString &url)
{
    return QDesktopServices::openUrl(QUrl(url));
}

bool DesktopPrompter::showItemProperties(QWidget *parent, const QString &path)
{
    if (callFileManager(QStringLiteral("ShowItemProperties"), path))
        return true;
    if (!QFileInfo::exists(path))
        return false;
    PropertiesDialog dialog(path, parent);
    dialog.exec();
    return true;
}

bool DesktopPrompter::showContainingFolder(const QString &path)
{
    // The file manager opens the folder with the item selected; without one, the folder opens.
    if (callFileManager(QStringLiteral("ShowItems"), path))
        return true;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

} // namespace corvane
