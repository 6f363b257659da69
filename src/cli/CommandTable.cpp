#include "CommandTable.h"

#include "Completions.h"
#include "HistoryCommand.h"
#include "RenameCommands.h"
#include "TagsCommand.h"
#include "UndoCommand.h"

namespace corvane::cli {

namespace {

const CommandSpec *const kCommands[] = {&listCommand,    &previewCommand,   &applyCommand,
                                        &undoCommand,    &historyCommand,   &tagsShowCommand,
                                        &tagsSetCommand, &completionCommand};

QStringList nameWords(const CommandSpec &spec)
{
    return QString::fromUtf16(spec.name).split(QLatin1Char(' '));
}

} // namespace

std::span<const CommandSpec *const> commandTable()
{
    return kCommands;
}

const CommandSpec *findCommand(const QStringList &words, qsizetype &count)
{
    for (const CommandSpec *spec : kCommands) {
        const QStringList name = nameWords(*spec);
        if (words.size() >= name.size() && words.first(name.size()) == name) {
            count = name.size();
            return spec;
        }
    }
    return nullptr;
}

QStringList subcommandsOf(const QString &word)
{
    QStringList subcommands;
    for (const CommandSpec *spec : kCommands) {
        const QStringList name = nameWords(*spec);
        if (name.size() > 1 && name.first() == word)
            subcommands << name[1];
    }
    return subcommands;
}

} // namespace corvane::cli
