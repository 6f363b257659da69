#include "CommandTable.h"

#include "CommandParser.h"
#include "CommandRun.h"
#include "Completions.h"
#include "EditCommand.h"
#include "HistoryCommand.h"
#include "RecipeCommand.h"
#include "RenameCommands.h"
#include "TagsCommand.h"
#include "UndoCommand.h"

namespace corvane::cli {

using namespace Qt::StringLiterals;

namespace {

// corvane-cli completion SHELL: the completion command describes the whole table, so it lives
// beside it.
void configureCompletion(CommandParser &parser)
{
    parser.addPositional(u"SHELL"_s, CommandLine::tr("bash, zsh or fish."), completionShells());
}

int runCompletion(const QStringList &arguments, QTextStream &out, QTextStream &err);

const CommandEntry completionCommand{
    u"completion",
    QT_TRANSLATE_NOOP("CommandLine", "Prints the shell completion script for bash, zsh or fish."),
    configureCompletion, runCompletion};

const CommandEntry *const kCommands[] = {
    &listCommand,         &previewCommand,    &applyCommand,      &undoCommand,
    &historyCommand,      &tagsShowCommand,   &tagsSetCommand,    &tagsFromNamesCommand,
    &editCommand,         &recipeListCommand, &recipeShowCommand, &recipeSaveCommand,
    &recipeDeleteCommand, &completionCommand};

int runCompletion(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    CommandParser parser(completionCommand);
    if (const auto exit = parser.parse(arguments, out, err))
        return *exit;
    if (parser.positionals().size() != 1)
        return parser.usageError(CommandLine::tr("name one shell: bash, zsh or fish"), err);
    const QString script = completionScript(parser.positionals().constFirst(), kCommands);
    if (script.isEmpty())
        return parser.usageError(CommandLine::tr("unknown shell \"%1\": expected bash, zsh or fish")
                                     .arg(parser.positionals().constFirst()),
                                 err);
    out << script;
    return ExitOk;
}

QStringList nameWords(const CommandEntry &entry)
{
    return QString::fromUtf16(entry.name).split(QLatin1Char(' '));
}

} // namespace

std::span<const CommandEntry *const> commandTable()
{
    return kCommands;
}

const CommandEntry *findCommand(const QStringList &words, qsizetype &count)
{
    for (const CommandEntry *entry : kCommands) {
        const QStringList name = nameWords(*entry);
        if (words.size() >= name.size() && words.first(name.size()) == name) {
            count = name.size();
            return entry;
        }
    }
    return nullptr;
}

QStringList subcommandsOf(const QString &word)
{
    QStringList subcommands;
    for (const CommandEntry *entry : kCommands) {
        const QStringList name = nameWords(*entry);
        if (name.size() > 1 && name.first() == word)
            subcommands << name[1];
    }
    return subcommands;
}

} // namespace corvane::cli
