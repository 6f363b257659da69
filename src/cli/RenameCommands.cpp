#include "RenameCommands.h"

#include "CommandParser.h"
#include "CommandRun.h"
#include "JsonRows.h"
#include "ListingOptions.h"
#include "MethodOptions.h"
#include "MethodSteps.h"
#include "common/NameBytes.h"
#include "discovery/CaptureTimes.h"
#include "discovery/FileGrid.h"
#include "engine/Companions.h"
#include "engine/MethodTab.h"
#include "engine/PreviewRun.h"
#include "engine/RenameCheck.h"
#include "engine/RenameSession.h"
#include "execution/ApplyRun.h"
#include "execution/FolderLock.h"
#include "execution/JournalPath.h"
#include "execution/RenameJournal.h"
#include "files/ItemPath.h"
#include "history/History.h"
#include "history/HistoryBatch.h"
#include "history/TagBatch.h"

#include <optional>

namespace corvane::cli {

using namespace Qt::StringLiterals;

namespace {

QString withLineFeeds(QString text)
{
    return text.replace(u"\r\n"_s, u"\n"_s);
}

// The log of a large apply runs to tens of megabytes: written piece by piece, the stream's
// buffer stays small instead of holding a converted copy of the whole text.
void writeWithLineFeeds(QTextStream &out, QStringView text)
{
    bool first = true;
    for (const QStringView line : text.tokenize(u"\r\n")) {
        if (!first)
            out << u'\n';
        first = false;
        out << line;
    }
}

// The steps every command shares: parse, read the settings, list the one folder given.
struct Listed
{
    std::optional<int> exit;
    FileGrid grid;
    QString folder;
};

// Called once the arguments are read, before anything is listed.
using BeforeListing = std::function<void(const CommandParser &parser)>;

void listCommandRows(CommandParser &parser, const QStringList &arguments, QTextStream &out,
                     QTextStream &err, Listed &listed, Cells cells, const RowsListed &streamed = {},
                     const BeforeListing &beforeListing = {})
{
    if ((listed.exit = parser.parse(arguments, out, err)))
        return;
    if (!parser.loadSettings(err)) {
        listed.exit = ExitUsage;
        return;
    }
    if (beforeListing)
        beforeListing(parser);
    const ListedFolder result = listRows(parser, listed.grid, cells, streamed);
    if (!result.error.isEmpty()) {
        if (result.usage) {
            listed.exit = parser.usageError(result.error, err);
            return;
        }
        err << u"corvane-cli: "_s << result.error << u'\n';
        listed.exit = ExitUsage;
        return;
    }
    listed.folder = result.folder;
}

void addJsonOption(CommandParser &parser)
{
    parser.addOption(QCommandLineOption(
        u"json"_s, CommandLine::tr("Print one JSON object per line instead of the text lines.")));
}

void addFolderPositional(CommandParser &parser)
{
    parser.addPositional(u"DIR"_s, CommandLine::tr("The folder to list (none with --files-from)."));
}

// Runs the preview as the window's Preview button does; on a refusal the message goes to err.
bool previewNames(const CommandParser &parser, const std::vector<QStringList> &steps,
                  Listed &listed, RenameSession &session, MethodParameters &parameters,
                  PreviewOutcome &outcome, CommandOutcome &shown, QTextStream &err)
{
    Result<MethodParameters> chosen = batchFromOptions(parser.options(), steps, parser.settings());
    if (!chosen) {
        parser.usageError(chosen.error(), err);
        return false;
    }
    parameters = std::move(chosen.value());
    session.folderSelected(listed.folder);
    session.listed();
    PreviewRun run(session, listed.grid, parameters, parser.settings());
    driveToEnd(run);
    outcome = run.outcome();
    shown = run.commandOutcome();
    if (!outcome.previewed) {
        err << withLineFeeds(outcome.message ? outcome.message->text
                                             : u"Unable to generate new file name."_s)
            << u'\n';
        return false;
    }
    return true;
}

// The options preview and apply share: the listing, the method and the folder.
void addRenameOptions(CommandParser &parser)
{
    addListingOptions(parser);
    addMethodOptions(parser);
    addListNameOptions(parser);
    addRecipeOption(parser);
    addJsonOption(parser);
    addFolderPositional(parser);
}

// What preview and apply both start with: the folder listed and the method's names previewed.
struct Previewed
{
    Listed listed;
    RenameSession session;
    MethodParameters parameters;
    PreviewOutcome outcome; // with the check's problems, one per record
    CommandOutcome shown;
};

std::optional<int> listAndPreview(CommandParser &parser, const QStringList &arguments,
                                  QTextStream &out, QTextStream &err, Previewed &previewed,
                                  const BeforeListing &beforeListing = {})
{
    const StepArguments split = splitSteps(arguments);
    listCommandRows(parser, split.command, out, err, previewed.listed, Cells::ForRenaming, {},
                    beforeListing);
    if (previewed.listed.exit)
        return previewed.listed.exit;
    if (!previewNames(parser, split.steps, previewed.listed, previewed.session,
                      previewed.parameters, previewed.outcome, previewed.shown, err))
        return ExitUsage;
    return std::nullopt;
}

// The records an apply keeps: the journal asked for (refused before anything is renamed when
// its path is not safe to write) and the history's batch (a warning when it cannot be kept).
struct BatchRecords
{
    BatchFile journal;
    std::optional<HistoryBatch> history;
};

std::optional<int> openBatchRecords(const CommandParser &parser, const Previewed &previewed,
                                    BatchRecords &records, QTextStream &err)
{
    const QCommandLineParser &options = parser.options();
    if (options.isSet(u"journal"_s)) {
        const QString path = options.value(u"journal"_s);
        const bool replace = options.isSet(u"force"_s);
        Status safe = checkJournalPath(path, replace, previewed.listed.grid,
                                       previewed.session.RenameRecords());
        if (safe.ok())
            safe = records.journal.create(path, replace ? BatchFile::Create::Replace
                                                        : BatchFile::Create::New);
        if (!safe.ok()) {
            err << u"corvane-cli: "_s << safe.error() << u'\n';
            return ExitUsage;
        }
    }
    const bool keep =
        !options.isSet(u"no-history"_s) && previewed.session.RenameRecords().Count() > 0;
    records.history.emplace(parser.settings(), BatchSource::CommandLine,
                            keep ? HistoryBatch::Keep::Yes : HistoryBatch::Keep::No);
    // An apply the history cannot keep is not started: --no-history says to go on without one.
    if (!records.history->status().ok()) {
        err << u"corvane-cli: "_s << History::cannotKeepText(records.history->status())
            << u" Nothing was renamed; --no-history applies without a history."_s << u'\n';
        return ExitUsage;
    }
    return std::nullopt;
}

// The folder a batch is kept under: the listed one, or for a list of paths the folder they
// all lie in (the working folder has nothing to do with them).
QString batchFolder(const CommandParser &parser, const Previewed &previewed)
{
    if (!parser.options().isSet(u"files-from"_s) && !parser.options().isSet(u"files-from-lines"_s))
        return previewed.listed.folder;
    QStringList paths;
    for (const CFile &record : previewed.session.RenameRecords().records())
        paths << itemPath(record.Location, record.OriginalFile);
    return paths.isEmpty() ? previewed.listed.folder : tagBatchFolder(paths);
}

void configureList(CommandParser &parser)
{
    addListingOptions(parser);
    addJsonOption(parser);
    addFolderPositional(parser);
}

void configureApply(CommandParser &parser)
{
    addRenameOptions(parser);
    parser.addOption(QCommandLineOption(
        u"journal"_s, CommandLine::tr("Also write a journal of the renames, for a later undo."),
        u"FILE"_s));
    parser.addOption(QCommandLineOption(
        u"force"_s, CommandLine::tr("Replace the journal file when it exists.")));
    parser.addOption(QCommandLineOption(u"no-history"_s,
                                        CommandLine::tr("Do not keep this apply in the history.")));
}

} // namespace

const CommandEntry listCommand{
    u"list", QT_TRANSLATE_NOOP("CommandLine", "Lists a folder as the window's grid shows it."),
    configureList, runList};
const CommandEntry previewCommand{
    u"preview",
    QT_TRANSLATE_NOOP("CommandLine",
                      "Shows the new name of every ticked row; nothing on disk changes."),
    addRenameOptions, runPreview};
const CommandEntry applyCommand{
    u"apply",
    QT_TRANSLATE_NOOP("CommandLine", "Renames every ticked row and prints the rename log."),
    configureApply, runApply};

int runList(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    CommandParser parser(listCommand);
    JsonRows json;
    bool asJson = false;
    // Rows as the listing hands them over (all ticked once it ends), or the whole grid.
    const auto print = [&](FileGrid &grid, int rowsBefore, std::optional<bool> ticked) {
        if (asJson)
            readCaptureTimes(grid);
        for (int r = 1; r <= grid.rows(); ++r) {
            if (asJson) {
                writeJsonLine(
                    out, json.listed(grid, r, rowsBefore + r, ticked.value_or(grid.isChecked(r))));
                continue;
            }
            const int columns[] = {FileGrid::FileName, FileGrid::Size,     FileGrid::Type,
                                   FileGrid::Modified, FileGrid::Location, FileGrid::Extension};
            for (int c = 0; c < 6; ++c) {
                if (c > 0)
                    out << u'\t';
                out << grid.cellText(r, columns[c]);
            }
            out << u'\n';
        }
        return out.status() == QTextStream::Ok;
    };
    Listed listed;
    listCommandRows(parser, arguments, out, err, listed, Cells::All,
                    [&](FileGrid &grid, int rowsBefore) {
                        asJson = parser.options().isSet(u"json"_s);
                        return print(grid, rowsBefore, true);
                    });
    if (listed.exit)
        return *listed.exit;
    asJson = parser.options().isSet(u"json"_s);
    print(listed.grid, 0, std::nullopt);
    return ExitOk;
}

int runPreview(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    CommandParser parser(previewCommand);
    Previewed previewed;
    if (const auto exit = listAndPreview(parser, arguments, out, err, previewed))
        return *exit;
    const bool json = parser.options().isSet(u"json"_s);
    const std::span<const CFile> records = previewed.session.RenameRecords().records();
    const RenameProblems &problems = previewed.outcome.problems;
    // The whole batch is checked before any name is printed.
    for (size_t i = 0; i < records.size() && i < problems.size(); ++i) {
        // Read by the user, so in the user's language; JSON keeps the English texts.
        if (problems[i].hasError())
            err << previewProblemLine(records[i], problems[i].shownErrorText()) << u'\n';
        if (!problems[i].warning.isEmpty())
            err << previewProblemLine(records[i], problems[i].shownWarningText()) << u'\n';
    }
    const auto previewedObject = [&](size_t i) {
        const RenameProblem &problem = problems[i];
        const QStringList errors =
            problem.error.isEmpty() ? QStringList() : QStringList{problem.error};
        const QStringList warnings =
            problem.warning.isEmpty() ? QStringList() : QStringList{problem.warning};
        return JsonRows::previewed(records[i], errors, warnings);
    };
    // A companion follows its file: on a line of its own after it, marked, or in its object.
    for (size_t i = 0; i < records.size(); ++i) {
        const CFile &record = records[i];
        if (record.Companion)
            continue;
        const std::vector<size_t> companions =
            previewed.parameters.chkCompanions ? companionsOf(records, i) : std::vector<size_t>{};
        if (json) {
            JsonObject object = previewedObject(i);
            if (previewed.parameters.chkCompanions) {
                JsonArray array;
                for (const size_t c : companions)
                    array.append(previewedObject(c));
                object.addRaw(u"companions", array.text());
            }
            writeJsonLine(out, object);
            continue;
        }
        out << displayName(record.OriginalFile) << u'\t' << displayName(record.NewFile) << u'\n';
        for (const size_t c : companions)
            out << displayName(records[c].OriginalFile) << u'\t' << displayName(records[c].NewFile)
                << u"\tcompanion of "_s << displayName(record.OriginalFile) << u'\n';
    }
    return exitStatusOf(previewed.shown);
}

int runApply(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    return runApply(arguments, out, err, {});
}

int runApply(const QStringList &arguments, QTextStream &out, QTextStream &err,
             const std::function<bool(int renamesDone)> &stopRequested)
{
    CommandParser parser(applyCommand);
    Previewed previewed;
    // Another Apply or Set Tag on the folder finishes first. A folder given by name is waited for
    // before it is listed, so that this apply starts from the names the other one left.
    std::optional<FolderLock> lock;
    const auto waitFor = [&lock, &err](const QString &folder) {
        if (lock)
            return;
        waitForFolder(lock.emplace(folder), err);
    };
    const auto stopped = listAndPreview(parser, arguments, out, err, previewed,
                                        [&waitFor](const CommandParser &options) {
                                            if (!options.positionals().isEmpty())
                                                waitFor(options.positionals().constFirst());
                                        });
    if (stopped)
        return *stopped;
    waitFor(previewed.listed.folder);
    RenameSession &session = previewed.session;
    BatchRecords records;
    if (const auto exit = openBatchRecords(parser, previewed, records, err))
        return *exit;
    HistoryBatch &batch = *records.history;

    int status = ExitOk;
    const bool json = parser.options().isSet(u"json"_s);
    if (session.RenameRecords().Count() > 0) {
        ApplyOutcome outcome;
        CommandOutcome shown;
        QString interruption;
        int renameCount = 0;
        {
            // The run's own copies of the records and its indexes go before the log is
            // written out.
            const SystemClock clock;
            ApplyRun run(session, previewed.listed.grid, previewed.parameters, parser.settings(),
                         clock);
            batch.recordApply(run, batchFolder(parser, previewed), &records.journal);
            // An interrupt (or the caller's stop request) stops the renames between two of them.
            const bool ended = driveToEnd(run, Drive{.batchSteps = true,
                                                     .interruptible = true,
                                                     .stopRequested = stopRequested,
                                                     .afterSlice = {}});
            renameCount = run.renameCount();
            if (!ended) {
                interruption = interruptedText(run.renamesDone(), run.renameCount(), u"renames");
                run.finishEarly();
            }
            shown = run.commandOutcome();
            outcome = run.takeOutcome();
        }
        status = exitStatusOf(shown, !interruption.isEmpty());
        if (status == ExitUsage) {
            // Nothing was renamed: the apply was refused, or its journal cannot be written.
            err << withLineFeeds(outcome.message ? outcome.message->text
                                                 : u"Unable to rename files."_s)
                << u'\n';
            return ExitUsage;
        }
        if (json) {
            for (const RenameResult &result : outcome.results)
                writeJsonLine(out, JsonRows::renamed(result));
            writeJsonLine(out, JsonRows::applied(outcome, !interruption.isEmpty(), renameCount));
        } else {
            writeWithLineFeeds(out, outcome.logText);
            out << u'\n';
        }
        if (!interruption.isEmpty()) {
            out.flush();
            err << interruption << u'\n';
        }
        // Apply stopped part-way: what was renamed is in the log and the journal.
        if (outcome.message)
            err << withLineFeeds(outcome.message->text) << u'\n';
        if (!outcome.recordError.isEmpty())
            err << u"corvane-cli: "_s << outcome.recordError << u'\n';
    } else {
        // Nothing to rename: a journal asked for says so, so an undo of it is empty, not
        // missing.
        batch.recordNothingApplied(batchFolder(parser, previewed), previewed.parameters,
                                   &records.journal);
        if (json)
            writeJsonLine(out, JsonRows::applied(ApplyOutcome(), false, 0));
    }
    return status;
}

} // namespace corvane::cli
