#include "CommandTable.h"

#include "Completions.h"
#include "EditCommand.h"
#include "HistoryCommand.h"
#include "RecipeCommand.h"
#include "RenameCommands.h"
#include "TagsCommand.h"
#include "UndoCommand.h"

namespace corvane::cli {

namespace {

const CommandEntry *const kCommands[] = {
    &listCommand,         &previewCommand,    &applyCommand,      &undoCommand,
    &historyCommand,      &tagsShowCommand,   &tagsSetCommand,    &tagsFromNamesCommand,
    &editCommand,         &recipeListCommand, &recipeShowCommand, &recipeSaveCommand,
    &recipeDeleteCommand, &completionCommand};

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
