#pragma once

#include "common/Status.h"
#include "settings/ProgramSettings.h"

#include <QString>

namespace corvane {

struct LoadedSettings
{
    // On a failure, the options read before the failing key keep their loaded values.
    ProgramSettings settings;
    // A failure carries the whole message to show before the program ends.
    Status status;
};

// Reads every option from the settings file at path. Absent keys, sections or a missing file
// keep the defaults; an unreadable file reads like a missing one. A value that does not
// convert stops the loading at its key.
LoadedSettings LoadSettings(const QString &path);

} // namespace corvane
