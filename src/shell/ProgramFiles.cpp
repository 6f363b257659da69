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
    const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    if (QFileInfo::exists(beside))
        return beside;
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
