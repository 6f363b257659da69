#pragma once

#include <QString>

namespace corvane {

// The path of an item from its folder (with or without a trailing "/") and its name.
inline QString itemPath(const QString &folder, const QString &name)
{
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

// A folder without its trailing "/" (the root keeps it), so one folder has one spelling.
inline QString folderKey(const QString &folder)
{
    if (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        return folder.chopped(1);
    return folder;
}

} // namespace corvane
