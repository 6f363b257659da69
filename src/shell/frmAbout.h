#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class frmAbout;
}

namespace corvane {

// The About window: program name, version and what the program does.
class frmAbout final : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(QWidget *parent = nullptr);
    ~frmAbout() override;

private:
    std::unique_ptr<Ui::frmAbout> m_ui;
};

} // namespace corvane
