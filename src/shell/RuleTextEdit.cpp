#include "RuleTextEdit.h"

#include <QKeyEvent>
#include <QMimeData>

namespace corvane {

RuleTextEdit::RuleTextEdit(InputRule rule, QWidget *parent) : QPlainTextEdit(parent), m_rule(rule)
{
}

RuleTextEdit::RuleTextEdit(QWidget *parent) : RuleTextEdit(InputRule::FreeText, parent) {}

void RuleTextEdit::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    // Control keys (Backspace, Enter, shortcuts) carry no printable text and pass unchanged.
    if (!typed.isEmpty() && typed.at(0).isPrint()) {
        const QString kept = applyInputRule(m_rule, typed);
        if (kept != typed) {
            if (!kept.isEmpty())
                insertPlainText(kept);
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void RuleTextEdit::inputMethodEvent(QInputMethodEvent *event)
{
    const QString filtered = applyInputRule(m_rule, event->commitString());
    if (filtered == event->commitString()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent copy(event->preeditString(), event->attributes());
    copy.setCommitString(filtered, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&copy);
}

void RuleTextEdit::insertFromMimeData(const QMimeData *source)
{
    if (source->hasText())
        insertPlainText(applyInputRule(m_rule, source->text()));
}

} // namespace corvane
