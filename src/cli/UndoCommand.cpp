#include "UndoCommand.h"

#include "CommandParser.h"
#include "CommandRun.h"
#include "common/CommandOutcome.h"
#include "common/JsonObject.h"
#include "history/HistoryUndo.h"
#include "history/HistoryUndoRun.h"

#include <optional>

namespace corvane::cli {

using namespace Qt::StringLiterals;

namespace {

void writeLine(QTextStream &out, const History::UndoResult &result,
               const RenameJournal::UndoLine &line, bool json)
{
    if (!json) {
        out << line.text() << u'\n';
        return;
    }
    JsonObject object;
    object.add(u"batch", result.batch.id)
        .add(u"kind", History::kindText(result.batch.header.kind))
        .add(u"path", line.path)
        .add(u"result", line.ok ? u"Undo (OK)" : u"Undo (Error)");
    // What went in may have a note (what the undo could not keep of a file, how it knew the
    // item); what did not has its reason.
    if (line.ok)
        object.addNull(u"error");
    else
        object.add(u"error", line.description);
    if (line.ok && !line.description.isEmpty())
        object.add(u"note", line.description);
    else
        object.addNull(u"note");
    writeJsonLine(out, object);
}

void configureUndo(CommandParser &parser)
{
    parser.addOption(QCommandLineOption(
        u"batch"_s, CommandLine::tr("The ID of the batch to undo (see history)."), u"ID"_s));
    parser.addOption(QCommandLineOption(
        u"json"_s, CommandLine::tr("One JSON object per item instead of text lines.")));
    parser.addOption(QCommandLineOption(
        u"trust-inodes"_s,
        CommandLine::tr("Renames back an item that has its recorded inode number on a volume with "
                        "another device number now (a drive plugged in again) where nothing else "
                        "tells it; without it such an item is left.")));
    parser.addPositional(u"JOURNAL"_s,
                         CommandLine::tr("A journal file written by apply --journal."));
}

} // namespace

const CommandEntry undoCommand{u"undo",
                               QT_TRANSLATE_NOOP("CommandLine",
                                                 "Undoes a batch of the history (the newest not "
                                                 "undone, or --batch ID), or every rename of a "
                                                 "journal written by apply --journal."),
                               configureUndo, runUndo};

int runUndo(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    CommandParser parser(undoCommand);
    if (const auto exit = parser.parse(arguments, out, err))
        return *exit;
    const bool byBatch = parser.options().isSet(u"batch"_s);
    if (parser.positionals().size() > 1 || (byBatch && !parser.positionals().isEmpty()))
        return parser.usageError(CommandLine::tr("undo takes one journal file or --batch ID"), err);
    // The settings file does not matter to an undo, but a bad one is refused like everywhere.
    if (!parser.loadSettings(err))
        return ExitUsage;

    std::optional<HistoryUndoRun> run;
    if (parser.positionals().isEmpty())
        run.emplace(byBatch ? parser.options().value(u"batch"_s) : QString());
    else
        run.emplace(History::BatchUndo::Journal{parser.positionals().constFirst()});
    const bool trustInodes = parser.options().isSet(u"trust-inodes"_s);
    bool leftUncertain = false;
    run->askUncertain([&](const QString &) {
        leftUncertain = !trustInodes;
        return trustInodes;
    });
    run->waitForFolder(waitingNotice(err));
    // An interrupt stops the undo between two items; what came back is on record and said.
    const bool ended = driveToEnd(
        *run,
        Drive{.batchSteps = true, .interruptible = true, .stopRequested = {}, .afterSlice = {}});
    if (!ended)
        run->finishEarly();
    const History::UndoResult &result = run->result();
    if (!result.status.ok()) {
        err << u"corvane-cli: "_s << result.status.error() << u'\n';
        return ExitUsage;
    }
    const bool json = parser.options().isSet(u"json"_s);
    for (const RenameJournal::UndoLine &line : result.lines)
        writeLine(out, result, line, json);
    // The last line says what came back, as the window's status bar does: a message, so on
    // standard error, where the item lines stay one per item for scripts.
    const QString summary = History::undoSummaryOf(result);
    if (json) {
        qint64 restored = 0;
        for (const RenameJournal::UndoLine &line : result.lines)
            restored += line.ok ? 1 : 0;
        JsonObject object;
        object.add(u"batch", result.batch.id)
            .add(u"kind", History::kindText(result.batch.header.kind))
            .add(u"restored", restored)
            .add(u"failed", qint64(result.lines.size()) - restored)
            .add(u"summary", summary);
        writeJsonLine(out, object);
    }
    if (!result.recordError.isEmpty())
        err << u"corvane-cli: "_s << result.recordError << u'\n';
    if (!result.advice.isEmpty())
        err << u"corvane-cli: "_s << result.advice << u'\n';
    if (leftUncertain)
        err << u"corvane-cli: "_s << History::uncertainAdvice() << u'\n';
    if (!json && !summary.isEmpty())
        err << summary << u'\n';
    if (!ended) {
        out.flush();
        err << interruptedText(run->stepsDone(), run->stepCount(), u"items") << u'\n';
    }
    return exitStatusOf(run->commandOutcome(), !ended);
}

} // namespace corvane::cli
