#pragma once

#include <QSize>
#include <QString>

class QWidget;

namespace corvane {

class frmMain;

// "window.ini" in the user's state folder, beside the rename history.
QString windowStateFilePath();

// Sizes a first window (no remembered state) to fit the available area of the screen it opens
// on, whatever the scale: at most `preferred`, never beyond the area, centred on it. The window's
// minimum size shrinks to the area too, so nothing ends up off the screen.
void fitIntoScreen(QWidget *window, QSize preferred);

// The main window's layout between runs: size, position, maximised state, the column widths
// and order of the grid and the splitter, kept in a file of their own (not the settings file).
// restore() puts the window onto a screen that exists; it returns false, changing nothing, when
// the file holds no window state.
bool restoreWindowState(frmMain &window, const QString &path);
// Replaces the file (its folder is created when missing); false when it cannot be written.
bool saveWindowState(const frmMain &window, const QString &path);

} // namespace corvane
