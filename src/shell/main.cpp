#include "ProgramFiles.h"
#include "Prompter.h"
#include "StartUp.h"
#include "frmMain.h"
#include "frmSplash.h"
#include "settings/SettingsLocation.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QTextStream>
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

    // --help and --version answer on the terminal without opening a window; --help also says
    // where the user guide is, which shows whether an installed copy is complete.
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Renames many files or folders at once and edits MP3 tags."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    if (parser.parse(QApplication::arguments())) {
        if (parser.isSet(versionOption)) {
            QTextStream(stdout) << QStringLiteral("corvane ") << QStringLiteral(CORVANE_VERSION)
                                << '\n';
            return 0;
        }
        if (parser.isSet(helpOption)) {
            const QString guide = corvane::programFilePath(corvane::helpFileName());
            QTextStream(stdout) << parser.helpText() << QStringLiteral("\nUser guide: ")
                                << (guide.isEmpty() ? QStringLiteral("not found") : guide) << '\n';
            return 0;
        }
    }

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
