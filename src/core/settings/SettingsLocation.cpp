#include "settings/SettingsLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace corvane {

QString settingsFilePath()
{
    return settingsFilePathFor(QCoreApplication::applicationDirPath());
}

QString settingsFilePathFor(const QString &programFolder)
{
    const QString portable = QDir(programFolder).filePath(QStringLiteral("Settings"));
    if (QFileInfo(portable).isDir())
        return portable + QStringLiteral("/Settings.ini");
    return userSettingsFolder() + QStringLiteral("/Settings.ini");
}

QString userSettingsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/corvane");
}

} // namespace corvane
