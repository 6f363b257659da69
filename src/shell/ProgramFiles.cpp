#include "ProgramFiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace corvane {

QString helpFileName()
{
    return QStringLiteral("help.html");
}

QString bugReportFileName()
{
    return QStringLiteral("bug-report.txt");
}

QString programFilePath(const QString &name)
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString beside = programFolder + QLatin1Char('/') + name;
    if (QFileInfo::exists(beside))
        return beside;
    // An installed copy keeps its data under the same prefix as the program, wherever that is.
    const QString installed = programFolder + QStringLiteral("/../share/corvane/") + name;
    if (QFileInfo::exists(installed))
        return QFileInfo(installed).canonicalFilePath();
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                  QStringLiteral("corvane/") + name);
}

QString supportPageUrl()
{
    const QString guide = programFilePath(helpFileName());
    if (guide.isEmpty())
        return {};
    QUrl url = QUrl::fromLocalFile(guide);
    url.setFragment(QStringLiteral("support"));
    return url.toString();
}

} // namespace corvane
