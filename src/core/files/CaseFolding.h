#pragma once

#include <QString>

namespace corvane {

// The key two names share when a folder that folds case takes them for one.
inline QString caseFoldKey(const QString &name)
{
    return name.toCaseFolded();
}

} // namespace corvane
