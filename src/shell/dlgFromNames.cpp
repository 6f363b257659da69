#include "dlgFromNames.h"

#include "FieldHelpers.h"
#include "ThemeIcons.h"
#include "discovery/FileGrid.h"
#include "execution/SetTagCommand.h"
#include "tags/MaskEditor.h"
#include "tags/NameMask.h"
#include "ui_dlgFromNames.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace corvane {

dlgFromNames::dlgFromNames(const FileGrid &grid, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::dlgFromNames>()), m_grid(grid)
{
    m_ui->setupUi(this);
    QList<QWidget *> order = {m_ui->txtMask};
    order += addMaskFieldButtons(m_ui->fraFields, m_ui->fieldLayout, 7,
                                 [this](const QString &field) { insertField(field); });
    order << m_ui->optID3V1 << m_ui->optID3V2 << m_ui->optID3Both << m_ui->tblPreview << m_ui->cmdOK
          << m_ui->cmdCancel;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    m_ui->cmdOK->setIcon(themeIcon(QStringLiteral("document-save"), QStyle::SP_DialogSaveButton));
    m_ui->cmdCancel->setIcon(
        themeIcon(QStringLiteral("dialog-cancel"), QStyle::SP_DialogCancelButton));
    m_ui->tblPreview->horizontalHeader()->setStretchLastSection(true);
    m_ui->tblPreview->verticalHeader()->setVisible(false);

    connect(m_ui->txtMask, &QLineEdit::textChanged, this, &dlgFromNames::updatePreview);
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    m_ui->txtMask->setText(QStringLiteral("<ID3!Track> - <ID3!Title>"));
    updatePreview();
    resize(sizeHint().expandedTo(
        QSize(fontMetrics().averageCharWidth() * 90, fontMetrics().lineSpacing() * 24)));
}

dlgFromNames::~dlgFromNames() = default;

QString dlgFromNames::mask() const
{
    return m_ui->txtMask->text();
}

TagTarget dlgFromNames::target() const
{
    return m_ui->optID3Both->isChecked() ? TagTarget::Both
           : m_ui->optID3V1->isChecked() ? TagTarget::ID3v1
                                         : TagTarget::ID3v2;
}

void dlgFromNames::insertField(const QString &field)
{
    m_ui->txtMask->insert(maskInsertion(QString(), false, QString(), MaskTag::Either, field));
    m_ui->txtMask->setFocus(Qt::OtherFocusReason);
}

void dlgFromNames::updatePreview()
{
    const Result<NameMask> mask = NameMask::parse(this->mask());
    m_fieldNames = mask ? mask.value().fieldNames() : QStringList();
    m_rowFields =
        mask ? fieldsFromNames(m_grid, mask.value()) : std::vector<std::optional<TagFieldUpdate>>();
    m_ui->lblProblem->setText(mask ? QString() : mask.error());
    QTableWidget *table = m_ui->tblPreview;
    table->clear();
    table->setColumnCount(int(m_fieldNames.size()) + 1);
    table->setHorizontalHeaderLabels(QStringList{tr("File Name")} + m_fieldNames);
    const std::vector<int> rows = checkedMp3RowNumbers(m_grid);
    table->setRowCount(mask ? int(rows.size()) : 0);
    int matched = 0;
    for (int i = 0; mask && i < int(rows.size()); ++i) {
        const int r = rows[size_t(i)];
        table->setItem(i, 0, new QTableWidgetItem(m_grid.row(r).fileName));
        const std::optional<TagFieldUpdate> &fields = m_rowFields[size_t(r - 1)];
        if (!fields) {
            auto *item = new QTableWidgetItem(NameMask::mismatch());
            item->setForeground(palette().color(QPalette::PlaceholderText));
            table->setItem(i, 1, item);
            if (table->columnCount() > 2)
                table->setSpan(i, 1, 1, table->columnCount() - 1);
            continue;
        }
        ++matched;
        const QStringList texts = NameMask::describe(*fields, m_fieldNames);
        for (int c = 0; c < int(texts.size()); ++c)
            table->setItem(i, c + 1,
                           new QTableWidgetItem(texts[c].section(QStringLiteral(": "), 1)));
    }
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    m_ui->cmdOK->setEnabled(matched > 0);
}

} // namespace corvane
