#include "common/ShellActionMessages.h"

namespace corvane {

namespace {

QString headOf(ShellAction action)
{
    switch (action) {
    case ShellAction::Open:
        return QStringLiteral("Unable to open.");
    case ShellAction::Properties:
        return QStringLiteral("Unable to show the properties.");
    case ShellAction::ShowContainingFolder:
        return QStringLiteral("Unable to show the containing folder.");
    case ShellAction::Help:
        return QStringLiteral("Unable to open the help file.");
    case ShellAction::ReportBug:
        return QStringLiteral("Unable to open the bug report form.");
    case ShellAction::SupportPage:
        return QStringLiteral("Unable to open the support page.");
    }
    return {};
}

} // namespace

UserMessage shellActionFailure(ShellAction action, const QString &target, const QString &fileName)
{
    QString description;
    if (target.isEmpty())
        description = QStringLiteral("The file ") + fileName +
                      QStringLiteral(" is neither beside the program nor in its data folder; "
                                     "the installation is incomplete.");
    else
        description =
            QStringLiteral("No program of this desktop opened it. Open it by hand:\r\n") + target;
    return UserMessage{failureMessage(headOf(action), description), MessageIcon::Warning};
}

} // namespace corvane
