#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace corvane {

class Prompter;

// The rename log of the last Apply, which the user can save as a text file.
class dlgViewLog final : public QDialog
{
    Q_OBJECT

public:
    dlgViewLog(const QString &text, Prompter &prompter, QWidget *parent = nullptr);

    QPlainTextEdit *txtLog;

private:
    void save();

    QString m_text;
    Prompter &m_prompter;
};

} // namespace corvane
