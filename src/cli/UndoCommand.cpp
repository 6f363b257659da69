#include "UndoCommand.h"

#include "CliApp.h"
#include "CommandParser.h"
#include "execution/RenameJournal.h"

namespace corvane::cli {

using namespace Qt::StringLiterals;

namespace {

void configureUndo(CommandParser &parser)
{
    parser.addPositional(u"JOURNAL"_s, u"The journal file."_s);
}

} // namespace

const CommandSpec undoCommand{u"undo",
                              u"Renames back every rename of a journal written by apply --journal.",
                              configureUndo, runUndo};

int runUndo(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    CommandParser parser(undoCommand);
    if (const auto exit = parser.parse(arguments, out, err))
        return *exit;
    if (parser.positionals().size() != 1)
        return parser.usageError(u"undo takes exactly one journal file"_s, err);
    // The settings file does not matter to an undo, but a bad one is refused like everywhere.
    if (!parser.loadSettings(err))
        return ExitUsage;

    const RenameJournal::ReadResult journal =
        RenameJournal::read(parser.positionals().constFirst());
    if (!journal.status.ok()) {
        err << u"corvane-cli: "_s << journal.status.error() << u'\n';
        return ExitUsage;
    }
    bool allOk = true;
    for (const RenameJournal::UndoLine &line : RenameJournal::undo(journal.entries)) {
        out << line.text() << u'\n';
        allOk = allOk && line.ok;
    }
    return allOk ? ExitOk : ExitSomeFailed;
}

} // namespace corvane::cli
