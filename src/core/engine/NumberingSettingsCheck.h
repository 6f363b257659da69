#pragma once

#include "common/Messages.h"
#include "common/Status.h"

#include <QString>

#include <optional>

namespace corvane {

// The four fields of the numbering settings dialog, as typed.
struct NumberingSettingsInput
{
    QString txtMinNumVal;
    QString txtMaxNumVal;
    QString txtMinAlphVal;
    QString txtMaxAlphVal;
};

struct NumberingSettingsRefusal
{
    UserMessage message;
    QString focusField; // objectName of the empty field
};

// The first empty field (after trimming), in the dialog's order, with its message; nothing
// when all four are filled. Minimum and maximum are not compared.
std::optional<NumberingSettingsRefusal> checkNumberingSettings(const NumberingSettingsInput &input);

// The message shown when the numbering settings could not be written to the settings file.
UserMessage settingsSaveFailure(const Status &status);

} // namespace corvane
