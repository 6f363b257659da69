#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace corvane {

// The keys of the status bar's three panels.
inline QString messagePanel()
{
    return QStringLiteral("Message");
}
inline QString filesPanel()
{
    return QStringLiteral("Files");
}
inline QString clockPanel()
{
    return QStringLiteral("Clock");
}

// The tooltip of the "Files" panel: today's date written out in the user's language.
inline QString filesPanelToolTip(const QDate &today)
{
    return QLocale::system().toString(today, QStringLiteral("dddd, MMMM dd, yyyy"));
}

} // namespace corvane
