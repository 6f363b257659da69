#pragma once

#include <QString>

namespace corvane {

// The system's description of an error number, in English whatever the user's locale: it goes
// into the rename log, the journal, the history and JSON output, which stay English.
QString systemErrorText(int error);

} // namespace corvane
