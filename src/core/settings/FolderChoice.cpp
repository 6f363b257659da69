#include "settings/FolderChoice.h"

#include "settings/SettingsFormat.h"

namespace corvane {

int folderTextLimit()
{
    return qMin(settingskeys::StartupFolder.readLimit, settingskeys::ExportLocation.readLimit);
}

std::optional<UserMessage> refuseFolderChoice(const QString &folder)
{
    if (folder.size() <= folderTextLimit())
        return std::nullopt;
    return UserMessage{QStringLiteral("The folder path is longer than ") %
                           QString::number(folderTextLimit()) %
                           QStringLiteral(" characters and cannot be stored:\r\n\r\n") % folder,
                       MessageIcon::Information};
}

} // namespace corvane
