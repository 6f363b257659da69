#pragma once

#include <QDialog>

namespace corvane {

// The start-up picture, shown for a moment before the main window (a click closes it early).
class frmSplash final : public QDialog
{
    Q_OBJECT

public:
    explicit frmSplash(int milliseconds = 2000, QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

} // namespace corvane
