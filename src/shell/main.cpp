#include "ProgramFiles.h"
#include "Prompter.h"
#include "StartUp.h"
#include "WindowState.h"
#include "frmMain.h"
#include "frmSplash.h"
#include "settings/SettingsLocation.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QTextStream>
#include <QTimer>

#include <optional>

namespace {

struct Options
{
    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption version;

    Options() : help(parser.addHelpOption()), version(parser.addVersionOption())
    {
        parser.setApplicationDescription(
            QStringLiteral("Renames many files or folders at once and edits MP3 tags."));
        parser.addPositionalArgument(
            QStringLiteral("paths"),
            QStringLiteral("A folder to list, or files to list from their folder with only "
                           "their rows ticked."),
            QStringLiteral("[FOLDER | FILE...]"));
    }
};

void describeProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("corvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CORVANE_VERSION));
}

// --help and --version answer on the terminal, without a display: they are looked at before
// the window system is touched. --help also says where the user guide is, which shows whether
// an installed copy is complete.
std::optional<int> answerOnTerminal(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    Options options;
    // Options of the window system (-platform, -style, ...) fail this parse; they are the
    // window's business and are looked at again once it has taken its own.
    if (!options.parser.parse(arguments))
        return std::nullopt;
    const bool version = options.parser.isSet(options.version);
    if (!version && !options.parser.isSet(options.help) &&
        !options.parser.isSet(QStringLiteral("help-all")))
        return std::nullopt;
    QCoreApplication app(argc, argv);
    describeProgram();
    if (version) {
        QTextStream(stdout) << QStringLiteral("corvane ") << QStringLiteral(CORVANE_VERSION)
                            << '\n';
        return 0;
    }
    const QString guide = corvane::programFilePath(corvane::helpFileName());
    QTextStream(stdout) << options.parser.helpText() << QStringLiteral("\nUser guide: ")
                        << (guide.isEmpty() ? QStringLiteral("not found") : guide) << '\n';
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (const std::optional<int> answered = answerOnTerminal(argc, argv))
        return *answered;

    QApplication app(argc, argv);
    describeProgram();
    QApplication::setApplicationDisplayName(QStringLiteral("Corvane 2005"));
    QApplication::setDesktopFileName(QStringLiteral("org.corvane.Corvane"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.corvane.Corvane"),
                                                 QIcon::fromTheme(QStringLiteral("edit-rename"))));

    Options options;
    if (!options.parser.parse(QApplication::arguments())) {
        QTextStream(stderr) << QStringLiteral("corvane: ") << options.parser.errorText()
                            << QStringLiteral("\nTry 'corvane --help'.\n");
        return 2;
    }
    const QStringList paths = options.parser.positionalArguments();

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
    const QString statePath = corvane::windowStateFilePath();
    corvane::frmMain window(*settings, settingsPath, prompter);
    corvane::restoreWindowState(window, statePath);
    window.show();
    // From inside the event loop, so that closing the window during a long first listing also
    // ends the program.
    QTimer::singleShot(0, &window, [&window, paths] {
        if (paths.isEmpty() || !window.openPaths(paths))
            window.runListing();
    });
    const int status = QApplication::exec();
    corvane::saveWindowState(window, statePath);
    return status;
}
