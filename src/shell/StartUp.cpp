#include "StartUp.h"

#include "Prompter.h"
#include "settings/LoadSettings.h"

namespace corvane {

std::optional<ProgramSettings> loadStartupSettings(const QString &path, Prompter &prompter)
{
    LoadedSettings loaded = LoadSettings(path);
    if (!loaded.status) {
        prompter.showMessage(nullptr, UserMessage{loaded.status.error(), MessageIcon::Warning});
        return std::nullopt;
    }
    if (const std::optional<UserMessage> notice = unreadableSettingsNotice(loaded))
        prompter.showMessage(nullptr, *notice);
    return std::move(loaded.settings);
}

} // namespace corvane
