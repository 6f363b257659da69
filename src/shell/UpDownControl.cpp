#include "UpDownControl.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace corvane {

namespace {

QToolButton *arrowButton(Qt::ArrowType arrow, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    // The two halves share the height of the field beside them, however small.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    button->setFixedWidth(16);
    button->setIconSize(QSize(8, 8));
    return button;
}

} // namespace

UpDownControl::UpDownControl(QLineEdit *buddy, QWidget *parent)
    : QWidget(parent), m_buddy(buddy), m_up(arrowButton(Qt::UpArrow, this)),
      m_down(arrowButton(Qt::DownArrow, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setBuddy(buddy);
    connect(m_up, &QToolButton::clicked, this, &UpDownControl::stepUp);
    connect(m_down, &QToolButton::clicked, this, &UpDownControl::stepDown);
}

UpDownControl::UpDownControl(QWidget *parent) : UpDownControl(nullptr, parent) {}

void UpDownControl::setBuddy(QLineEdit *buddy)
{
    m_buddy = buddy;
    if (m_buddy)
        setFixedHeight(m_buddy->sizeHint().height());
}

QSize UpDownControl::sizeHint() const
{
    const int height = m_buddy ? m_buddy->sizeHint().height() : 2 * m_up->sizeHint().height();
    return {16, height};
}

void UpDownControl::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = std::max(minimum, maximum);
}

void UpDownControl::setMinimum(int minimum)
{
    setRange(minimum, std::max(minimum, m_maximum));
}

void UpDownControl::setMaximum(int maximum)
{
    setRange(std::min(m_minimum, maximum), maximum);
}

void UpDownControl::stepUp()
{
    step(+1);
}

void UpDownControl::stepDown()
{
    step(-1);
}

void UpDownControl::step(int delta)
{
    if (m_buddy) {
        if (!m_buddy->isEnabled())
            return;
        const QString text = m_buddy->text().trimmed();
        bool ok = false;
        const qint64 current = text.toLongLong(&ok);
        if (text.isEmpty()) {
            m_buddy->setText(QString::number(m_minimum));
        } else if (ok) {
            // Kept in range, but a typed value beyond the range never moves against the click.
            const qint64 clamped = std::clamp<qint64>(current + delta, m_minimum, m_maximum);
            const qint64 next = delta > 0 ? std::max(current, clamped) : std::min(current, clamped);
            m_buddy->setText(QString::number(next));
        }
        // A value too long to count with (a 28-digit start, say) is left as typed.
    }
    Q_EMIT(delta > 0 ? steppedUp() : steppedDown());
    // The spin control hands the focus on, as a Tab key would.
    QWidget *from = m_buddy ? static_cast<QWidget *>(m_buddy) : this;
    if (QWidget *next = from->nextInFocusChain()) {
        while (next != from &&
               !(next->isEnabled() && next->isVisible() && (next->focusPolicy() & Qt::TabFocus)))
            next = next->nextInFocusChain();
        next->setFocus(Qt::TabFocusReason);
    }
}

} // namespace corvane
