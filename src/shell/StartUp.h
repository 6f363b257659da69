#pragma once

#include "settings/ProgramSettings.h"

#include <QString>

#include <optional>

class QWidget;

namespace corvane {

class Prompter;

// Reads the settings file; on a failure shows its message and gives nothing, and the program
// ends without a window.
std::optional<ProgramSettings> loadStartupSettings(const QString &path, Prompter &prompter);

} // namespace corvane
