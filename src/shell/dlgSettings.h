#pragma once

#include <QDialog>

class QLineEdit;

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

    void accept() override;

    QLineEdit *txtMinNumVal;
    QLineEdit *txtMaxNumVal;
    QLineEdit *txtMinAlphVal;
    QLineEdit *txtMaxAlphVal;

private:
    ProgramSettings &m_settings;
    QString m_settingsPath;
    Prompter &m_prompter;
};

} // namespace corvane
