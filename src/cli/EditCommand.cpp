#include "EditCommand.h"

#include "CommandParser.h"
#include "CommandRun.h"
#include "ListingOptions.h"
#include "RenameCommands.h"
#include "common/NameBytes.h"
#include "discovery/FileGrid.h"
#include "engine/methods/ListMethod.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

namespace corvane::cli {

using namespace Qt::StringLiterals;

namespace {

void configureEdit(CommandParser &parser)
{
    addListingOptions(parser);
    parser.addOption(
        QCommandLineOption(u"yes"_s, CommandLine::tr("Apply the edited names without asking.")));
    parser.addPositional(u"DIR"_s, CommandLine::tr("The folder to list (none with --files-from)."));
}

// $VISUAL, else $EDITOR, else Debian's "editor" alternative; a value may carry arguments.
QString editorCommand()
{
    for (const char *variable : {"VISUAL", "EDITOR"}) {
        const QString value = qEnvironmentVariable(variable).trimmed();
        if (!value.isEmpty())
            return value;
    }
    return u"editor"_s;
}

// Runs the editor on the file at the terminal the program was started from; its exit status.
int runEditor(const QString &path)
{
    QProcess editor;
    editor.setProcessChannelMode(QProcess::ForwardedChannels);
    editor.setInputChannelMode(QProcess::ForwardedInputChannel);
    // The shell splits the command as a user typed it; the file is its last argument.
    editor.start(u"/bin/sh"_s, {u"-c"_s, editorCommand() + u" \"$1\""_s, u"sh"_s, path});
    if (!editor.waitForStarted(-1))
        return -1;
    editor.waitForFinished(-1);
    return editor.exitStatus() == QProcess::NormalExit ? editor.exitCode() : -1;
}

bool askToApply(qsizetype renames, QTextStream &out)
{
    out << u"Apply these %1 renames? [y/N] "_s.arg(renames);
    out.flush();
    char line[64] = {};
    if (std::fgets(line, sizeof line, stdin) == nullptr)
        return false;
    return line[0] == 'y' || line[0] == 'Y';
}

} // namespace

const CommandEntry editCommand{
    u"edit",
    QT_TRANSLATE_NOOP("CommandLine",
                      "Opens the ticked rows' names in a text editor and renames them as edited."),
    configureEdit, [](const QStringList &arguments, QTextStream &out, QTextStream &err) -> int {
        CommandParser parser(editCommand);
        if (const auto exit = parser.parse(arguments, out, err))
            return *exit;
        if (!parser.loadSettings(err))
            return ExitUsage;

        // A list of paths on standard input is read once and kept, as the listing is made
        // again for the preview and for the apply.
        QStringList passOn = arguments.mid(1);
        passOn.removeAll(u"--yes"_s);
        QTemporaryFile pathList;
        for (const QString &option : {u"files-from"_s, u"files-from-lines"_s}) {
            if (parser.options().isSet(option) && parser.options().value(option) == u"-"_s) {
                QFile input;
                if (!pathList.open() || !input.open(stdin, QIODevice::ReadOnly) ||
                    pathList.write(input.readAll()) < 0 || !pathList.flush()) {
                    err << u"corvane-cli: "_s << CommandLine::tr("the list of paths cannot be kept")
                        << u'\n';
                    return ExitSomeFailed;
                }
                const qsizetype at = passOn.indexOf(u"-"_s, passOn.indexOf(u"--"_s + option));
                if (at >= 0)
                    passOn[at] = pathList.fileName();
            }
        }

        FileGrid grid;
        // All cells: the listing options alone, without a method whose dates would need them.
        const ListedFolder listed = listRows(parser, grid, Cells::All);
        if (!listed.error.isEmpty()) {
            if (listed.usage)
                return parser.usageError(listed.error, err);
            err << u"corvane-cli: "_s << listed.error << u'\n';
            return ExitUsage;
        }
        QStringList names;
        for (int r = 1; r <= grid.rows(); ++r) {
            if (!grid.isChecked(r))
                continue;
            const QString &name = grid.row(r).fileName;
            if (name.contains(u'\n') || name.contains(u'\r')) {
                err << u"corvane-cli: "_s
                    << CommandLine::tr("%1 holds a line end and cannot be edited one name per line")
                           .arg(displayName(grid.rowPath(r)))
                    << u'\n';
                return ExitUsage;
            }
            names << name;
        }
        if (names.isEmpty()) {
            err << u"corvane-cli: "_s << CommandLine::tr("no ticked rows to edit") << u'\n';
            return ExitUsage;
        }

        QTemporaryFile edited(QDir::tempPath() + u"/corvane-edit-XXXXXX.txt"_s);
        QByteArray bytes;
        for (const QString &name : names) {
            appendNameBytes(bytes, name);
            bytes += '\n';
        }
        if (!edited.open() || edited.write(bytes) != bytes.size() || !edited.flush()) {
            err << u"corvane-cli: "_s
                << CommandLine::tr("the names cannot be written for the editor: %1")
                       .arg(edited.errorString())
                << u'\n';
            return ExitSomeFailed;
        }
        edited.close();
        out.flush();
        if (const int status = runEditor(edited.fileName()); status != 0) {
            err << u"corvane-cli: "_s
                << (status > 0 ? CommandLine::tr("the editor (%1) did not end well (exit status "
                                                 "%2); nothing is renamed")
                                     .arg(editorCommand(), QString::number(status))
                               : CommandLine::tr("the editor (%1) did not end well; nothing is "
                                                 "renamed")
                                     .arg(editorCommand()))
                << u'\n';
            return ExitSomeFailed;
        }
        const Result<QString> text = readListFile(edited.fileName());
        if (!text) {
            err << u"corvane-cli: "_s << text.error() << u'\n';
            return ExitSomeFailed;
        }
        const QStringList newNames = listedNames(text.value());
        if (newNames.size() != names.size()) {
            err << u"corvane-cli: "_s
                << CommandLine::tr("the edited file holds %1 line(s) for %2 name(s); nothing is "
                                   "renamed")
                       .arg(newNames.size())
                       .arg(names.size())
                << u'\n';
            return ExitUsage;
        }
        qsizetype renames = 0;
        for (qsizetype i = 0; i < names.size(); ++i)
            renames += names[i] != newNames[i] ? 1 : 0;

        // The edited names, one NUL-separated name each, as a List step of preview and apply.
        QTemporaryFile list;
        QByteArray listed0;
        for (const QString &name : newNames) {
            appendNameBytes(listed0, name);
            listed0 += '\0';
        }
        if (!list.open() || list.write(listed0) != listed0.size() || !list.flush()) {
            err << u"corvane-cli: "_s
                << CommandLine::tr("the edited names cannot be kept: %1").arg(list.errorString())
                << u'\n';
            return ExitSomeFailed;
        }
        const QStringList step = {u"--method"_s, u"list"_s, u"--names-from"_s, list.fileName()};
        const int planned = runPreview(QStringList{u"preview"_s} + step + passOn, out, err);
        if (planned != ExitOk || renames == 0)
            return planned;
        if (!parser.options().isSet(u"yes"_s)) {
            if (!::isatty(STDIN_FILENO) || !askToApply(renames, out))
                return ExitSomeFailed;
        }
        return runApply(QStringList{u"apply"_s} + step + passOn, out, err);
    }};

} // namespace corvane::cli
