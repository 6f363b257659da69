#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class frmSplash;
}

namespace corvane {

// The start-up picture, shown for a moment before the main window (a click closes it early).
class frmSplash final : public QDialog
{
    Q_OBJECT

public:
    explicit frmSplash(int milliseconds = 2000, QWidget *parent = nullptr);
    ~frmSplash() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    std::unique_ptr<Ui::frmSplash> m_ui;
};

} // namespace corvane
