#include "RuleValidator.h"

#include <QLineEdit>

namespace corvane {

RuleValidator::RuleValidator(InputRule rule, QLineEdit *field)
    : QValidator(field), m_rule(rule), m_field(field)
{
}

QValidator::State RuleValidator::validate(QString &input, int &pos) const
{
    input = applyInputRule(m_rule, input, &pos);
    if (!isAcceptableInput(m_rule, input))
        return Invalid;
    // A longer text than the limit may stay (it is cut before use), but cannot grow.
    if (m_lengthLimit > 0 && input.size() > m_lengthLimit && m_field &&
        input.size() > m_field->text().size())
        return Invalid;
    return Acceptable;
}

RuleValidator *ruleValidator(QLineEdit *field)
{
    return qobject_cast<RuleValidator *>(const_cast<QValidator *>(field->validator()));
}

RuleValidator *applyRule(QLineEdit *field, InputRule rule)
{
    if (RuleValidator *existing = ruleValidator(field)) {
        existing->setRule(rule);
        return existing;
    }
    auto *validator = new RuleValidator(rule, field);
    field->setValidator(validator);
    return validator;
}

} // namespace corvane
