#include "ProgramFiles.h"
#include "Prompter.h"
#include "StartUp.h"
#include "WindowState.h"
#include "common/NameBytes.h"
#include "common/Translations.h"
#include "frmMain.h"
#include "frmSplash.h"
#include "settings/SettingsLocation.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QLoggingCategory>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace {

// Says on standard error when the window is up and handling events, for whoever starts the
// program and waits for it (QT_LOGGING_RULES="corvane.startup.info=true"); silent otherwise.
Q_LOGGING_CATEGORY(startupLog, "corvane.startup", QtWarningMsg)

struct Options
{
    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption version;

    Options() : help(parser.addHelpOption()), version(parser.addVersionOption())
    {
        // "-platform" is one option, as the window system reads it, not eight letters.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(QCoreApplication::translate(
            "corvane", "Renames many files or folders at once and edits MP3 tags."));
        parser.addPositionalArgument(
            QStringLiteral("paths"),
            QCoreApplication::translate("corvane", "A folder to list, or files to list from "
                                                   "their folder with only their rows ticked."),
            QCoreApplication::translate("corvane", "[FOLDER | FILE...]"));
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
// The options the window system takes for itself (Qt's own), which this program's parser does
// not know.
bool isWindowSystemOption(const QString &name)
{
    static const QStringList names = {
        QStringLiteral("platform"),
        QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"),
        QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"),
        QStringLiteral("qwindowicon"),
        QStringLiteral("qwindowtitle"),
        QStringLiteral("reverse"),
        QStringLiteral("session"),
        QStringLiteral("style"),
        QStringLiteral("stylesheet"),
        QStringLiteral("widgetcount"),
        QStringLiteral("display"),
        QStringLiteral("geometry"),
        QStringLiteral("name"),
        QStringLiteral("title"),
        QStringLiteral("visual"),
        QStringLiteral("ncols"),
        QStringLiteral("cmap"),
        QStringLiteral("nograb"),
        QStringLiteral("dograb"),
        QStringLiteral("qmljsdebugger"),
        QStringLiteral("dialogs"),
        QStringLiteral("fontengine"),
        QStringLiteral("qwindowscreen"),
        QStringLiteral("nomouse"),
    };
    return names.contains(name);
}

int usageError(const QCommandLineParser &parser)
{
    QTextStream(stderr) << QStringLiteral("corvane: ") << parser.errorText() << '\n'
                        << QCoreApplication::translate("corvane", "Try 'corvane --help'.") << '\n';
    return 2;
}

std::optional<int> answerOnTerminal(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    Options options;
    // Options of the window system (-platform, -style, ...) fail this parse; they are the
    // window's business and are looked at again once it has taken its own.
    if (!options.parser.parse(arguments)) {
        // A mistyped option is answered here too, before a display is needed.
        const QStringList unknown = options.parser.unknownOptionNames();
        const bool ours = std::any_of(unknown.begin(), unknown.end(), [](const QString &name) {
            return !isWindowSystemOption(name);
        });
        if (!ours)
            return std::nullopt;
        QCoreApplication app(argc, argv);
        corvane::installTranslations();
        return usageError(options.parser);
    }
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
    // The help in the user's language: the texts are looked up once the application is there.
    corvane::installTranslations();
    Options translated;
    translated.parser.parse(arguments);
    const QString guide = corvane::programFilePath(corvane::helpFileName());
    QTextStream(stdout) << translated.parser.helpText() << '\n'
                        << QCoreApplication::translate("corvane", "User guide: %1")
                               .arg(guide.isEmpty()
                                        ? QCoreApplication::translate("corvane", "not found")
                                        : guide)
                        << '\n';
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (const std::optional<int> answered = answerOnTerminal(argc, argv))
        return *answered;

    QApplication app(argc, argv);
    describeProgram();
    // Before the first widget is made: every caption is looked up as it is set.
    corvane::installTranslations();
    QApplication::setApplicationDisplayName(QStringLiteral("Corvane 2005"));
    QApplication::setDesktopFileName(QStringLiteral("org.corvane.Corvane"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.corvane.Corvane"),
                                                 QIcon::fromTheme(QStringLiteral("edit-rename"))));

    Options options;
    // argc and argv as the application left them, without the options it took for itself.
    if (!options.parser.parse(corvane::argumentsFromBytes(argc, argv)))
        return usageError(options.parser);
    if (options.parser.isSet(options.version) || options.parser.isSet(options.help) ||
        options.parser.isSet(QStringLiteral("help-all"))) {
        // Asked for beside options of the window system: answered all the same.
        QTextStream(stdout) << (options.parser.isSet(options.version)
                                    ? QStringLiteral("corvane ") + QStringLiteral(CORVANE_VERSION)
                                    : options.parser.helpText())
                            << '\n';
        return 0;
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
        qCInfo(startupLog, "The window is ready.");
        if (paths.isEmpty() || !window.openPaths(paths))
            window.runListing();
    });
    const int status = QApplication::exec();
    corvane::saveWindowState(window, statePath);
    return status;
}
