#pragma once

#include "engine/InputRules.h"

#include <QPlainTextEdit>

namespace corvane {

// A multi-line text field under one input rule of the core: typed keys, pasted or dropped
// text and input-method text all lose the characters the rule refuses. Text set by the
// program (setPlainText, a cursor's insertText) is not filtered.
class RuleTextEdit final : public QPlainTextEdit
{
    Q_OBJECT

public:
    RuleTextEdit(InputRule rule, QWidget *parent = nullptr);
    // Free text until setRule; for forms, which build widgets from their parent alone.
    explicit RuleTextEdit(QWidget *parent = nullptr);

    InputRule rule() const { return m_rule; }
    void setRule(InputRule rule) { m_rule = rule; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    InputRule m_rule;
};

} // namespace corvane
