#pragma once

#include <QObject>

class QDialog;

namespace corvane {

// Keeps every dialog of the program on the screen, whatever the scale: when a dialog is first
// shown larger than the screen's free area, it is made to fit and placed inside it; one whose
// controls cannot shrink that far shows them in a scrolling area above its buttons, which stay
// in view. Installed once on the application.
class DialogScreenFit final : public QObject
{
    Q_OBJECT

public:
    explicit DialogScreenFit(QObject *parent = nullptr);

    // Fits one dialog now (the filter does this when a dialog is first shown).
    static void fit(QDialog *dialog);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace corvane
