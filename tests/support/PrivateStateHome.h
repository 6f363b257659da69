#pragma once

#include <QTemporaryDir>

namespace corvane::test {

// Points XDG_STATE_HOME into a fresh folder for the whole test program, so that the history
// every apply and tag write keeps goes there and not into the user's own, and parallel test
// programs never share one.
class PrivateStateHome
{
public:
    PrivateStateHome() { qputenv("XDG_STATE_HOME", m_dir.path().toUtf8()); }

private:
    QTemporaryDir m_dir;
};

} // namespace corvane::test
