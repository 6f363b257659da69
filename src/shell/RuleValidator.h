#pragma once

#include "engine/InputRules.h"

#include <QValidator>

class QLineEdit;

namespace corvane {

// Applies one input rule of the core to a text field, typed and pasted text alike, and an
// optional length limit that refuses longer input without cutting what the field holds.
class RuleValidator final : public QValidator
{
    Q_OBJECT

public:
    RuleValidator(InputRule rule, QLineEdit *field);

    InputRule rule() const { return m_rule; }
    void setRule(InputRule rule) { m_rule = rule; }
    // 0 removes the limit.
    void setLengthLimit(int limit) { m_lengthLimit = limit; }

    State validate(QString &input, int &pos) const override;

private:
    InputRule m_rule;
    int m_lengthLimit = 0;
    qsizetype m_acceptedLength;
};

// Installs a validator for the rule on the field, or changes the rule of the one it has.
RuleValidator *applyRule(QLineEdit *field, InputRule rule);
RuleValidator *ruleValidator(QLineEdit *field);

} // namespace corvane
