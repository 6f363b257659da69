#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class dlgSettings;
}

namespace corvane {

class Prompter;
struct ProgramSettings;

// The numbering settings: the smallest and largest digit and letter a sequence value may hold.
class dlgSettings final : public QDialog
{
    Q_OBJECT

public:
    dlgSettings(ProgramSettings &settings, QString settingsPath, Prompter &prompter,
                QWidget *parent = nullptr);

    ~dlgSettings() override;

    void accept() override;

private:
    std::unique_ptr<Ui::dlgSettings> m_ui;
    ProgramSettings &m_settings;
    QString m_settingsPath;
    Prompter &m_prompter;
};

} // namespace corvane
