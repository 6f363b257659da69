#include "common/ShellActionMessages.h"

#include "common/Translations.h"
namespace corvane {

namespace {

QString headOf(ShellAction action)
{
    switch (action) {
    case ShellAction::Open:
        return shownText(QT_TRANSLATE_NOOP("corvane", "Unable to open."));
    case ShellAction::Properties:
        return shownText(QT_TRANSLATE_NOOP("corvane", "Unable to show the properties."));
    case ShellAction::ShowContainingFolder:
        return shownText(QT_TRANSLATE_NOOP("corvane", "Unable to show the containing folder."));
    case ShellAction::Help:
        return shownText(QT_TRANSLATE_NOOP("corvane", "Unable to open the help file."));
    case ShellAction::ReportBug:
        return shownText(QT_TRANSLATE_NOOP("corvane", "Unable to open the bug report form."));
    case ShellAction::SupportPage:
        return shownText(QT_TRANSLATE_NOOP("corvane", "Unable to open the support page."));
    }
    return {};
}

} // namespace

UserMessage shellActionFailure(ShellAction action, const QString &target, const QString &fileName)
{
    QString description;
    if (target.isEmpty())
        description = shownText(QT_TRANSLATE_NOOP("corvane", "The file ")) + fileName +
                      shownText(QT_TRANSLATE_NOOP(
                          "corvane", " is neither beside the program nor in its data folder; "
                                     "the installation is incomplete."));
    else
        description = shownText(QT_TRANSLATE_NOOP(
                          "corvane", "No program of this desktop opened it. Open it by hand:")) +
                      QStringLiteral("\r\n") + target;
    return UserMessage{failureMessage(headOf(action), description), MessageIcon::Warning};
}

} // namespace corvane
