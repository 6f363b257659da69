#include "pages/FieldFormPage.h"

#include "FieldHelpers.h"
#include "common/Translations.h"
#include "engine/MethodField.h"
#include "engine/MethodParameters.h"
#include "engine/MethodTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace corvane {

namespace {

constexpr int kMargin = 8;
constexpr int kColumnSpacing = 8;
constexpr int kRowSpacing = 6;

// "lblPrefix" for "txtPrefix": the label is named after its field without the control's kind.
QString labelName(const QString &fieldName)
{
    return QStringLiteral("lbl") + fieldName.mid(3);
}

QWidget *makeControl(const MethodField &field, QWidget *parent)
{
    const QString name = QLatin1String(field.objectName);
    QWidget *control = nullptr;
    switch (field.kind) {
    case FieldKind::Text:
    case FieldKind::Number:
        control = new QLineEdit(parent);
        break;
    case FieldKind::Flag:
        control = new QCheckBox(shownText(field.caption), parent);
        break;
    case FieldKind::Choice: {
        auto *list = new QComboBox(parent);
        list->addItems(field.choices());
        control = list;
        break;
    }
    case FieldKind::Date:
        // No method of a plain form takes a date; a date picker would need its range too.
        Q_ASSERT_X(false, "FieldFormPage", "a date field needs a page of its own");
        control = new QLineEdit(parent);
        break;
    }
    control->setObjectName(name);
    return control;
}

} // namespace

FieldFormPage::FieldFormPage(MethodTab tab, QWidget *parent) : MethodPage(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    grid->setHorizontalSpacing(kColumnSpacing);
    grid->setVerticalSpacing(kRowSpacing);
    // The controls take the middle third; what is left of the page stays empty below and right.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);

    QWidget *previous = nullptr;
    for (const MethodField &field : methodFields(tab)) {
        const int row = static_cast<int>(m_rows.size());
        QWidget *control = makeControl(field, this);
        if (field.kind == FieldKind::Flag) {
            grid->addWidget(control, row, 1);
        } else {
            auto *label = new QLabel(shownText(field.caption), this);
            label->setObjectName(labelName(control->objectName()));
            label->setTextFormat(Qt::PlainText);
            label->setBuddy(control);
            grid->addWidget(label, row, 0);
            grid->addWidget(control, row, 1);
        }
        if (previous != nullptr)
            setTabOrder(previous, control);
        previous = control;
        m_rows.push_back({&field, control});
    }
    grid->setRowStretch(static_cast<int>(m_rows.size()), 1);
    applyFieldRules(tab);
}

void FieldFormPage::read(MethodParameters &parameters) const
{
    for (const Row &row : m_rows) {
        QString value;
        if (const auto *line = qobject_cast<const QLineEdit *>(row.control))
            value = line->text();
        else if (const auto *box = qobject_cast<const QCheckBox *>(row.control))
            value = flagText(box->isChecked());
        else if (const auto *list = qobject_cast<const QComboBox *>(row.control))
            value = list->currentText();
        row.field->set(parameters, value);
    }
}

void FieldFormPage::fill(const MethodParameters &parameters)
{
    for (const Row &row : m_rows) {
        const QString value = row.field->get(parameters);
        if (auto *line = qobject_cast<QLineEdit *>(row.control))
            line->setText(value);
        else if (auto *box = qobject_cast<QCheckBox *>(row.control))
            box->setChecked(flagFromText(value));
        else if (auto *list = qobject_cast<QComboBox *>(row.control))
            selectText(list, value);
    }
}

} // namespace corvane
