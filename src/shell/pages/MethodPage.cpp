#include "pages/MethodPage.h"

#include "RuleValidator.h"
#include "UpDownControl.h"
#include "engine/MethodField.h"
#include "engine/MethodParameters.h"
#include "engine/MethodTable.h"

#include <QLineEdit>

namespace corvane {

void MethodPage::applyCorrections(const MethodParameters &) {}

void MethodPage::applyFieldRules(MethodTab tab)
{
    MethodParameters parameters;
    read(parameters);
    for (const MethodField &field : methodFields(tab)) {
        if (field.kind != FieldKind::Text && field.kind != FieldKind::Number)
            continue;
        auto *edit = findChild<QLineEdit *>(QLatin1StringView(field.objectName));
        if (edit == nullptr)
            continue;
        const InputRule rule = fieldInputRule(field, parameters);
        if (rule != InputRule::FreeText || ruleValidator(edit) != nullptr)
            applyRule(edit, rule);
        if (field.lengthFor != nullptr)
            applyRule(edit, rule)->setLengthLimit(field.lengthFor(parameters));
        else if (field.maxLength > 0)
            edit->setMaxLength(field.maxLength);
    }
}

void MethodPage::setUpDownRange(UpDownControl *upDown, MethodTab tab, const char *objectName)
{
    const MethodField *field = findMethodField(tab, QLatin1StringView(objectName));
    Q_ASSERT(field != nullptr);
    upDown->setRange(field->minimum, field->maximum);
}

} // namespace corvane
