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

// Whether two spellings name one folder, as their folderKeys compare, without making them.
inline bool sameFolder(QStringView a, QStringView b)
{
    if (a.size() > 1 && a.endsWith(QLatin1Char('/')))
        a.chop(1);
    if (b.size() > 1 && b.endsWith(QLatin1Char('/')))
        b.chop(1);
    return a == b;
}

} // namespace corvane
