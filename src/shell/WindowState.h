#pragma once

#include <QString>

namespace corvane {

class frmMain;

// "window.ini" in the user's state folder, beside the rename history.
QString windowStateFilePath();

// The main window's layout between runs: size, position, maximised state, the column widths
// and order of the grid and the splitter, kept in a file of their own (not the settings file).
// restore() puts the window onto a screen that exists; it returns false, changing nothing, when
// the file holds no window state.
bool restoreWindowState(frmMain &window, const QString &path);
// Replaces the file (its folder is created when missing); false when it cannot be written.
bool saveWindowState(const frmMain &window, const QString &path);

} // namespace corvane
