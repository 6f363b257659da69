#pragma once

#include <QString>

namespace corvane {

// The per-user folder for what the program remembers between runs without it being an option:
// the window's size and layout, the history of batches. "$XDG_STATE_HOME/corvane", or
// "~/.local/state/corvane" when that variable is unset or not an absolute path. Finding the
// path creates nothing.
QString stateFolder();

// Where the main window keeps its size, position and column layout.
QString windowStateFilePath();

} // namespace corvane
