#include "settings/StateLocation.h"

#include <QDir>

namespace corvane {

QString stateFolder()
{
    // A relative value is to be ignored, so a stray setting cannot scatter state files into
    // whatever folder the program was started from.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(base) + QStringLiteral("/corvane");
}

QString windowStateFilePath()
{
    return stateFolder() + QStringLiteral("/window.ini");
}

} // namespace corvane
