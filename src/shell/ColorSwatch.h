#pragma once

#include "common/Colors.h"

#include <QFrame>

namespace corvane {

// A sunken patch that shows one stored colour value (system colours in the desktop's colour).
class ColorSwatch final : public QFrame
{
    Q_OBJECT

public:
    explicit ColorSwatch(const QString &name, QWidget *parent = nullptr);
    // For forms, which name their widgets themselves.
    explicit ColorSwatch(QWidget *parent = nullptr);

    ColorValue value() const { return m_value; }
    void setValue(ColorValue value);
    QColor shownColor() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void refresh();

    ColorValue m_value = 0;
};

} // namespace corvane
