#include "Prompter.h"
#include "StartUp.h"
#include "frmMain.h"
#include "frmSplash.h"
#include "settings/SettingsLocation.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("corvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Corvane 2005"));
    QApplication::setApplicationVersion(QStringLiteral(CORVANE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.corvane.Corvane"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.corvane.Corvane"),
                                                 QIcon::fromTheme(QStringLiteral("edit-rename"))));

    corvane::DesktopPrompter prompter;
    const QString settingsPath = corvane::settingsFilePath();
    std::optional<corvane::ProgramSettings> settings =
        corvane::loadStartupSettings(settingsPath, prompter);
    if (!settings)
        return 1;

    {
        corvane::frmSplash splash;
        splash.exec();
    }
    corvane::frmMain window(*settings, settingsPath, prompter);
    window.show();
    // From inside the event loop, so that closing the window during a long first listing also
    // ends the program.
    QTimer::singleShot(0, &window, [&window] { window.runListing(); });
    return QApplication::exec();
}
