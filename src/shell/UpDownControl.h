#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace corvane {

// A spin control beside a text field: each click writes the new value, as decimal text, into
// the field and then moves the focus on to the next control. Without a field it only reports
// the direction (the row mover of the grid).
class UpDownControl final : public QWidget
{
    Q_OBJECT

public:
    explicit UpDownControl(QLineEdit *buddy = nullptr, QWidget *parent = nullptr);
    // For a form that creates the control first and pairs it with its field afterwards.
    explicit UpDownControl(QWidget *parent);

    void setBuddy(QLineEdit *buddy);

    void setRange(int minimum, int maximum);
    void setMinimum(int minimum);
    void setMaximum(int maximum);
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    QLineEdit *buddy() const { return m_buddy; }

    void stepUp();
    void stepDown();

    QSize sizeHint() const override;

Q_SIGNALS:
    void steppedUp();
    void steppedDown();

private:
    void step(int delta);

    QLineEdit *m_buddy;
    QToolButton *m_up;
    QToolButton *m_down;
    int m_minimum = 0;
    int m_maximum = 100;
};

} // namespace corvane
