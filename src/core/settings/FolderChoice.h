#pragma once

#include "common/Messages.h"

#include <QString>

#include <optional>

namespace corvane {

// The longest folder text the preferences take: the settings file reads no more of it back,
// so a longer path would return cut short.
int folderTextLimit();

// Why a folder chosen in the folder browser cannot go into a folder box, or nullopt when it can.
std::optional<UserMessage> refuseFolderChoice(const QString &folder);

} // namespace corvane
