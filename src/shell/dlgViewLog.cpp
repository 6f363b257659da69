#include "dlgViewLog.h"

#include "Prompter.h"
#include "ThemeIcons.h"
#include "execution/RenameLog.h"

#include <QDate>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

dlgViewLog::dlgViewLog(const QString &text, Prompter &prompter, QWidget *parent)
    : QDialog(parent), m_text(text), m_prompter(prompter)
{
    setObjectName(QStringLiteral("dlgViewLog"));
    setWindowTitle(logWindowCaption());
    txtLog = new QPlainTextEdit(this);
    txtLog->setObjectName(QStringLiteral("txtLog"));
    txtLog->setPlainText(text);
    txtLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtLog->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    txtLog->setTabChangesFocus(true);
    // Read-only: the text box would turn the log's CR LF line ends into its own, and the saved
    // file is to hold the log exactly.
    txtLog->setReadOnly(true);

    auto *cmdSave =
        new QPushButton(themeIcon(QStringLiteral("document-save"), QStyle::SP_DialogSaveButton),
                        QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    auto *cmdClose =
        new QPushButton(themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton),
                        QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(txtLog, 1);
    layout->addLayout(buttons);
    setMinimumSize(420, 300);
    resize(640, 420);

    connect(cmdSave, &QPushButton::clicked, this, &dlgViewLog::save);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

void dlgViewLog::save()
{
    const QString path =
        m_prompter.saveFileName(this, QString(), proposedLogFileName(QDate::currentDate()),
                                logSaveFilter(), logSaveDefaultSuffix());
    if (path.isEmpty())
        return;
    const Status saved = saveLogFile(path, m_text);
    m_prompter.showMessage(this, saved
                                     ? UserMessage{logSavedMessage(path), MessageIcon::Information}
                                     : UserMessage{saved.error(), MessageIcon::Information});
}

} // namespace corvane
