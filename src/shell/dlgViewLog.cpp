#include "dlgViewLog.h"

#include "Prompter.h"
#include "ThemeIcons.h"
#include "execution/RenameLog.h"

#include "ui_dlgViewLog.h"

#include <QDate>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>

namespace corvane {

dlgViewLog::dlgViewLog(const QString &text, Prompter &prompter, QDate today, QWidget *parent)
    : QDialog(parent), m_text(text), m_prompter(prompter), m_today(today),
      m_ui(std::make_unique<Ui::dlgViewLog>())
{
    m_ui->setupUi(this);
    setWindowTitle(logWindowCaption());
    // The box is read-only: it turns the log's CR LF line ends into its own, so a save takes
    // the log itself, and edits in the box would be lost.
    m_ui->txtLog->setPlainText(text);
    m_ui->txtLog->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_ui->cmdSave->setIcon(themeIcon(QStringLiteral("document-save"), QStyle::SP_DialogSaveButton));
    m_ui->cmdClose->setIcon(
        themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton));

    connect(m_ui->cmdSave, &QPushButton::clicked, this, &dlgViewLog::save);
    connect(m_ui->cmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

dlgViewLog::~dlgViewLog() = default;

void dlgViewLog::save()
{
    const QString path = m_prompter.saveFileName(this, QString(), proposedLogFileName(m_today),
                                                 logSaveFilter(), logSaveDefaultSuffix());
    if (path.isEmpty())
        return;
    const Status saved = saveLogFile(path, m_text);
    m_prompter.showMessage(this, saved
                                     ? UserMessage{logSavedMessage(path), MessageIcon::Information}
                                     : UserMessage{saved.error(), MessageIcon::Warning});
}

} // namespace corvane
