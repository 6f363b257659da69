#pragma once

#include <QDate>
#include <QDialog>

#include <memory>

namespace Ui {
class dlgViewLog;
}

namespace corvane {

class Prompter;

// The rename log of the last Apply, which the user can save as a text file.
class dlgViewLog final : public QDialog
{
    Q_OBJECT

public:
    // today names the file that Save proposes.
    dlgViewLog(const QString &text, Prompter &prompter, QDate today, QWidget *parent = nullptr);
    ~dlgViewLog() override;

private:
    void save();

    QString m_text;
    Prompter &m_prompter;
    QDate m_today;
    std::unique_ptr<Ui::dlgViewLog> m_ui;
};

} // namespace corvane
