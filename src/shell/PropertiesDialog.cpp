#include "PropertiesDialog.h"

#include <QDialogButtonBox>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QMimeDatabase>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

QString permissionsText(const QFileInfo &info)
{
    QString text;
    const QFile::Permissions p = info.permissions();
    const std::pair<QFile::Permission, char> bits[] = {
        {QFile::ReadOwner, 'r'}, {QFile::WriteOwner, 'w'}, {QFile::ExeOwner, 'x'},
        {QFile::ReadGroup, 'r'}, {QFile::WriteGroup, 'w'}, {QFile::ExeGroup, 'x'},
        {QFile::ReadOther, 'r'}, {QFile::WriteOther, 'w'}, {QFile::ExeOther, 'x'}};
    for (const auto &[bit, letter] : bits)
        text.append(p.testFlag(bit) ? QLatin1Char(letter) : QLatin1Char('-'));
    return text;
}

QLabel *selectable(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    return label;
}

} // namespace

PropertiesDialog::PropertiesDialog(const QString &path, QWidget *parent) : QDialog(parent)
{
    const QFileInfo info(path);
    const QLocale locale = QLocale::system();
    setObjectName(QStringLiteral("dlgProperties"));
    setWindowTitle(info.fileName() + QStringLiteral(" Properties"));

    auto *icon = new QLabel;
    icon->setPixmap(QFileIconProvider().icon(info).pixmap(48, 48));

    auto *form = new QFormLayout;
    form->addRow(icon, selectable(info.fileName()));
    const QString type = info.isDir() ? QStringLiteral("File Folder")
                                      : QMimeDatabase().mimeTypeForFile(info).comment();
    form->addRow(QStringLiteral("Type:"), selectable(type));
    form->addRow(QStringLiteral("Location:"), selectable(info.absolutePath()));
    if (!info.isDir())
        form->addRow(QStringLiteral("Size:"),
                     selectable(locale.formattedDataSize(info.size()) + QStringLiteral(" (") +
                                locale.toString(info.size()) + QStringLiteral(" bytes)")));
    form->addRow(QStringLiteral("Modified:"),
                 selectable(locale.toString(info.lastModified(), QLocale::LongFormat)));
    form->addRow(QStringLiteral("Accessed:"),
                 selectable(locale.toString(info.lastRead(), QLocale::LongFormat)));
    form->addRow(QStringLiteral("Owner:"),
                 selectable(info.owner() + QLatin1Char(':') + info.group()));
    form->addRow(QStringLiteral("Permissions:"), selectable(permissionsText(info)));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("cmdClose"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setMinimumWidth(360);
}

} // namespace corvane
