#pragma once

#include <QDialog>

namespace corvane {

// The About window: program name, version and what the program does.
class frmAbout final : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(QWidget *parent = nullptr);
};

} // namespace corvane
