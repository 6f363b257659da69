#include "RuleValidator.h"

#include <QLineEdit>

namespace corvane {

RuleValidator::RuleValidator(InputRule rule, QLineEdit *field)
    : QValidator(field), m_rule(rule), m_acceptedLength(field->text().size())
{
    // While a field validates an edit it already holds the edited text, so the length it had
    // before is remembered here.
    connect(field, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_acceptedLength = text.size(); });
}

QValidator::State RuleValidator::validate(QString &input, int &pos) const
{
    input = applyInputRule(m_rule, input, &pos);
    if (!isAcceptableInput(m_rule, input))
        return Invalid;
    // A longer text than the limit may stay (it is cut before use), but cannot grow.
    if (m_lengthLimit > 0 && input.size() > m_lengthLimit && input.size() > m_acceptedLength)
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
