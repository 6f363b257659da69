#pragma once

#include "common/Messages.h"
#include "common/Status.h"
#include "settings/ProgramSettings.h"

#include <QString>

#include <optional>

namespace corvane {

struct LoadedSettings
{
    // On a failure, the options read before the failing key keep their loaded values.
    ProgramSettings settings;
    // A failure carries the whole message to show before the program ends.
    Status status;
    // Whether the file itself could be read; a missing file counts as read. The window goes on
    // with the defaults either way; a script that names its settings file wants to know.
    Status fileStatus;
};

// Reads every option from the settings file at path. Absent keys, sections or a missing file
// keep the defaults; an unreadable file reads like a missing one. A value that does not
// convert stops the loading at its key.
LoadedSettings LoadSettings(const QString &path);

// For a settings file that exists but cannot be read (no permission, a folder in its place):
// the reading message with the reason, to show before the window starts with the defaults.
// Nothing when the file was read or is missing.
std::optional<UserMessage> unreadableSettingsNotice(const LoadedSettings &loaded);

} // namespace corvane
