#include "PropertiesDialog.h"

#include "ui_PropertiesDialog.h"

#include <QDialogButtonBox>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMimeDatabase>
#include <QPushButton>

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

} // namespace

PropertiesDialog::PropertiesDialog(const QString &path, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::PropertiesDialog>())
{
    m_ui->setupUi(this);
    const QFileInfo info(path);
    const QLocale locale = QLocale::system();
    setWindowTitle(tr("%1 Properties").arg(info.fileName()));

    m_ui->lblIcon->setPixmap(QFileIconProvider().icon(info).pixmap(48, 48));
    m_ui->lblName->setText(info.fileName());
    m_ui->lblType->setText(info.isDir() ? tr("File Folder")
                                        : QMimeDatabase().mimeTypeForFile(info).comment());
    m_ui->lblLocation->setText(info.absolutePath());
    // A folder has no size of its own to show.
    m_ui->form->setRowVisible(m_ui->lblSize, !info.isDir());
    m_ui->lblSize->setText(
        tr("%1 (%2 bytes)")
            .arg(locale.formattedDataSize(info.size()), locale.toString(info.size())));
    m_ui->lblModified->setText(locale.toString(info.lastModified(), QLocale::LongFormat));
    m_ui->lblAccessed->setText(locale.toString(info.lastRead(), QLocale::LongFormat));
    m_ui->lblOwner->setText(info.owner() + QLatin1Char(':') + info.group());
    m_ui->lblPermissions->setText(permissionsText(info));

    m_ui->buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("cmdClose"));
    connect(m_ui->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

PropertiesDialog::~PropertiesDialog() = default;

} // namespace corvane
