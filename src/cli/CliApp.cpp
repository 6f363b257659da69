#include "CliApp.h"

#include "CommandParser.h"
#include "CommandTable.h"
#include "TerminalOutput.h"

#include "common/NameBytes.h"
#include "common/Translations.h"

#include <QCoreApplication>
#include <QIODevice>

#include <csignal>
#include <optional>
#include <unistd.h>

namespace corvane::cli {

using namespace Qt::StringLiterals;

namespace {

const char kUsage[] = QT_TRANSLATE_NOOP("corvane-cli", R"(Usage:
  corvane-cli list    [LISTING] [--json] (DIR | --files-from FILE)
  corvane-cli preview [LISTING] METHOD [--json] (DIR | --files-from FILE)
  corvane-cli apply   [LISTING] METHOD [--json] [--journal FILE [--force]] [--no-history]
                      (DIR | --files-from FILE)
  corvane-cli undo    [JOURNAL | --batch ID] [--json]
  corvane-cli history [--json] [--limit N]
  corvane-cli tags show [--json] FILE...
  corvane-cli tags set (--id3v1 | --id3v2) [--title T] [--artist A] [--album B] [--year Y]
                       [--genre N] [--comment C] [--track N] [--no-history] FILE...
  corvane-cli completion (bash | zsh | fish)
  corvane-cli --help | --version

LISTING: --folders, --recurse, --hidden, --filter TEXT, --sort COLUMN[:desc], --rows LIST
(counted after --sort); --files-from FILE or --files-from-lines FILE ("-": standard input)
instead of DIR.

METHOD: --method NAME [METHOD OPTIONS], and "--then --method NAME [METHOD OPTIONS]" for each
further step: every step works on the names the step before made, and the batch is checked,
applied, logged and undone as one.

Every command accepts --settings FILE. "corvane-cli COMMAND --help" lists a command's options.
Exit status: 0 success; 1 the command ran but something failed (a rename, an undo, a tag file,
the output) or apply was interrupted; 2 bad usage, refused parameters or settings, or a folder
that cannot be listed.
)");

QString usage()
{
    return QCoreApplication::translate("corvane-cli", kUsage);
}

int runCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const QString command = arguments.value(1);
    if (command == u"--help" || command == u"-h") {
        out << usage();
        return ExitOk;
    }
    if (command == u"--version") {
        out << u"corvane-cli "_s << QStringLiteral(CORVANE_VERSION) << u'\n';
        return ExitOk;
    }
    qsizetype nameWords = 0;
    if (const CommandEntry *entry = findCommand(arguments.mid(1), nameWords))
        return entry->run(arguments.mid(nameWords), out, err);

    if (const QStringList subcommands = subcommandsOf(command); !subcommands.isEmpty()) {
        err << u"corvane-cli "_s << command << u": expected \""_s << subcommands.join(u"\" or \""_s)
            << u"\"\n"_s;
        return ExitUsage;
    }
    if (command.isEmpty())
        err << u"corvane-cli: "_s << CommandLine::tr("a command is required") << u'\n';
    else
        err << u"corvane-cli: "_s << CommandLine::tr("unknown command \"%1\"").arg(command)
            << u'\n';
    err << usage();
    return ExitUsage;
}

} // namespace

int runCli(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const int status = runCommand(arguments, out, err);
    // Output that never arrived (a full disk, for instance) must not pass for success: a
    // script would take a missing listing or rename log for an empty one.
    out.flush();
    if (out.status() == QTextStream::Ok)
        return status;
    const QIODevice *device = out.device();
    err << u"corvane-cli: "_s
        << CommandLine::tr("cannot write the output: %1")
               .arg(device ? device->errorString() : CommandLine::tr("write failed"))
        << u'\n';
    return status == ExitOk ? ExitSomeFailed : status;
}

int runProgram(int argc, char *argv[])
{
    // A reader that goes away (a pipe into head) makes writes fail instead of ending the
    // process in the middle of its work: the error is reported, the records stay complete.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("corvane"));
    // Messages and help in the user's language; JSON, logs and journals stay in English.
    installTranslations();
    // A terminal shows names with their control characters escaped; a pipe or file gets them raw.
    // The streams go first when the function ends, flushing into devices that are still there.
    std::optional<TerminalOutput> outTerminal;
    std::optional<TerminalOutput> errTerminal;
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (TerminalOutput::isTerminal(STDOUT_FILENO))
        out.setDevice(&outTerminal.emplace(STDOUT_FILENO));
    if (TerminalOutput::isTerminal(STDERR_FILENO))
        err.setDevice(&errTerminal.emplace(STDERR_FILENO));
    // argc and argv as the application left them, without the options it took for itself.
    return runCli(argumentsFromBytes(argc, argv), out, err);
}

} // namespace corvane::cli
