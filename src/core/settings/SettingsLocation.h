#pragma once

#include <QString>

namespace corvane {

// The settings file of this program: "Settings/Settings.ini" in the program's folder when that
// "Settings" folder exists (a portable copy, or the build tree), otherwise the file in the
// user's configuration folder. Finding the path creates nothing.
QString settingsFilePath();
QString settingsFilePathFor(const QString &programFolder);

// The per-user folder of the settings file. The window and the command line share it, whatever
// their executables are called. Saving creates it when it is missing.
QString userSettingsFolder();

} // namespace corvane
