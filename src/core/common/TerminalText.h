#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace corvane {

// UTF-8 text bound for a terminal with its control characters shown as ls shows them: ESC as
// "\x1b", BEL as "\x07", CR as "\x0d", DEL as "\x7f", and the C1 controls U+0080 to U+009F as
// "\u009b". A name holding them would otherwise move the cursor, ring the bell, overwrite what
// was printed or set the terminal's state. TAB and LF stay: they separate the fields and lines
// of the output itself.
QByteArray terminalBytes(QByteArrayView utf8);

} // namespace corvane
