#include "HistoryCommand.h"

#include "CommandParser.h"
#include "CommandRun.h"
#include "common/JsonObject.h"
#include "execution/RenameLog.h"
#include "history/History.h"

namespace corvane::cli {

using namespace Qt::StringLiterals;

namespace {

QString timeText(const QDateTime &time)
{
    return isoTimeText(time.toSecsSinceEpoch(), time.offsetFromUtc());
}

QString whatText(const History::Summary &batch)
{
    return batch.header.what;
}

void configureHistory(CommandParser &parser)
{
    parser.addOption(QCommandLineOption(
        u"json"_s, CommandLine::tr("One JSON object per batch instead of text lines.")));
    parser.addOption(
        QCommandLineOption(u"limit"_s, CommandLine::tr("List only the newest N batches."), u"N"_s));
}

} // namespace

const CommandEntry historyCommand{
    u"history",
    QT_TRANSLATE_NOOP(
        "CommandLine",
        "Lists the batches of the history (applies and tag writes), newest first: ID, time, what, "
        "folder, method or fields, items done, state."),
    configureHistory, runHistory};

int runHistory(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    CommandParser parser(historyCommand);
    if (const auto exit = parser.parse(arguments, out, err))
        return *exit;
    if (!parser.positionals().isEmpty())
        return parser.usageError(CommandLine::tr("history takes no arguments"), err);
    int limit = 0;
    if (parser.options().isSet(u"limit"_s)) {
        bool ok = false;
        limit = parser.options().value(u"limit"_s).toInt(&ok);
        if (!ok || limit < 1)
            return parser.usageError(CommandLine::tr("--limit takes a number of 1 or more"), err);
    }
    if (!parser.loadSettings(err))
        return ExitUsage;

    const History::Listing listing = History::list(limit);
    const bool json = parser.options().isSet(u"json"_s);
    for (const History::Summary &batch : listing.batches) {
        if (json) {
            JsonArray parameters;
            for (const QString &line : batch.header.parameters)
                parameters.append(line);
            JsonObject line;
            line.add(u"id", batch.id)
                .add(u"time", timeText(batch.header.time))
                .add(u"kind", History::kindText(batch.header.kind))
                .add(u"source", batch.header.source)
                .add(u"folder", batch.header.folder)
                .add(u"what", whatText(batch));
            const QString recipe = recipeOfBatch(batch.header.parameters);
            if (recipe.isEmpty())
                line.addNull(u"recipe");
            else
                line.add(u"recipe", recipe);
            writeJsonLine(out, line.addRaw(u"parameters", parameters.text())
                                   .add(u"items", batch.items)
                                   .add(u"state", batch.state));
            continue;
        }
        out << batch.id << u'\t' << timeText(batch.header.time) << u'\t'
            << History::kindText(batch.header.kind) << u'\t' << batch.header.folder << u'\t'
            << whatText(batch) << u'\t' << batch.items << u'\t' << batch.state << u'\n';
    }
    for (const QString &damaged : listing.damaged)
        err << u"corvane-cli: "_s << damaged << u'\n';
    return ExitOk;
}

} // namespace corvane::cli
