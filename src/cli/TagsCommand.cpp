#include "TagsCommand.h"
#include "execution/FolderLock.h"

#include "CommandParser.h"
#include "CommandRun.h"
#include "ListingOptions.h"
#include "common/CommandOutcome.h"
#include "common/JsonObject.h"
#include "discovery/FileGrid.h"
#include "discovery/PathRows.h"
#include "execution/FolderLock.h"
#include "execution/SetTagCommand.h"
#include "history/HistoryBatch.h"
#include "history/TagBatch.h"
#include "tags/NameMask.h"
#include "tags/TagFieldUpdate.h"
#include "tags/TagShow.h"
#include "tags/TrackNumbering.h"
#include "tags/cMP3ID3v1.h"
#include "tags/cMP3ID3v2.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <optional>

namespace corvane::cli {

using namespace Qt::StringLiterals;

namespace {

QString id3v1Json(const cMP3ID3v1 &tag)
{
    return JsonObject()
        .add(u"present"_s, tag.HasID3v1Tag())
        .add(u"title"_s, readableId3v1Field(tag.Title()))
        .add(u"artist"_s, readableId3v1Field(tag.Artist()))
        .add(u"album"_s, readableId3v1Field(tag.Album()))
        .add(u"year"_s, readableId3v1Field(tag.Year()))
        .add(u"comment"_s, readableId3v1Field(tag.Comment()))
        .add(u"track"_s, qint64(tag.Track()))
        .add(u"genre"_s, qint64(tag.Genre()))
        .add(u"genreName"_s, tag.GenreName(tag.Genre()))
        .text();
}

QString framesJson(const cMP3ID3v2 &tag)
{
    QStringList frames;
    for (const ShownFrame &frame : shownFrames(tag))
        frames << JsonObject().add(u"id"_s, frame.id).add(u"text"_s, frame.text).text();
    return u'[' + frames.join(u", "_s) + u']';
}

// The damaged frames the read went past, as the tag names them: what a write leaves out.
QString damagedJson(const cMP3ID3v2 &tag)
{
    JsonArray frames;
    for (const QString &frame : tag.DamagedFrames())
        frames.append(frame);
    return frames.text();
}

QString id3v2Json(const cMP3ID3v2 &tag)
{
    return JsonObject()
        .add(u"present"_s, tag.HasID3v2Tag())
        .add(u"version"_s, qint64(tag.ID3v2TagVersion()))
        .add(u"title"_s, tag.Title())
        .add(u"artist"_s, tag.Artist())
        .add(u"album"_s, tag.Album())
        .add(u"year"_s, tag.Year())
        .add(u"comment"_s, tag.Comment())
        .add(u"track"_s, tag.Track())
        .add(u"genre"_s, qint64(tag.Genre()))
        .add(u"otherGenreName"_s, tag.OtherGenreName())
        .add(u"composer"_s, tag.Composer())
        .add(u"copyright"_s, tag.Copyright())
        .add(u"originalArtist"_s, tag.OriginalArtist())
        .add(u"encodedBy"_s, tag.EncodedBy())
        .add(u"lyrics"_s, tag.Lyrics())
        .add(u"linkTo"_s, tag.LinkTo())
        .add(u"audioURL"_s, tag.AudioURL())
        .add(u"artistURL"_s, tag.ArtistURL())
        .add(u"buyURL"_s, tag.BuyURL())
        .add(u"playCounter"_s, tag.PlayCounter())
        .addRaw(u"frames"_s, framesJson(tag))
        .addRaw(u"damagedFrames"_s, damagedJson(tag))
        .text();
}

// Text without --json: one "name: value" line per field; the ID3v1 fields without their
// padding, NULs inside ID3v2 texts shown as \0 (they separate several values).
QString visible(const QString &text)
{
    return QString(text).replace(QChar(u'\0'), u"\\0"_s);
}

void showText(QTextStream &out, const QString &path, const cMP3ID3v1 &v1, const cMP3ID3v2 &v2)
{
    out << path << u'\n';
    out << u"  ID3v1: "_s << (v1.HasID3v1Tag() ? u"present"_s : u"none"_s) << u'\n';
    if (v1.HasID3v1Tag()) {
        const std::pair<const char *, QString> fields[] = {
            {"Title", readableId3v1Field(v1.Title())},
            {"Artist", readableId3v1Field(v1.Artist())},
            {"Album", readableId3v1Field(v1.Album())},
            {"Year", readableId3v1Field(v1.Year())},
            {"Comment", readableId3v1Field(v1.Comment())},
            {"Track", QString::number(v1.Track())},
            {"Genre", QString::number(v1.Genre()) + u" ("_s + v1.GenreName(v1.Genre()) + u')'}};
        for (const auto &[name, value] : fields)
            out << u"    "_s << QLatin1String(name) << u": "_s << visible(value) << u'\n';
    }
    out << u"  ID3v2: "_s
        << (v2.HasID3v2Tag() ? u"version 2."_s + QString::number(v2.ID3v2TagVersion()) : u"none"_s)
        << u'\n';
    for (const ShownFrame &frame : shownFrames(v2))
        out << u"    "_s << frame.id << u": "_s << visible(frame.text) << u'\n';
    for (const QString &frame : v2.DamagedFrames())
        out << u"    "_s << damagedFrameText(frame) << u'\n';
}

// The text fields of tags set: option names and their value names.
const std::pair<const char *, const char *> kTextFields[] = {
    {"title", "T"}, {"artist", "A"}, {"album", "B"}, {"year", "Y"}, {"comment", "C"}};

// The tag a write goes into: exactly one of these.
void addTagChoiceOptions(CommandParser &parser)
{
    parser.addOption(QCommandLineOption(u"id3v1"_s, CommandLine::tr("Write the ID3v1 tag.")));
    parser.addOption(QCommandLineOption(u"id3v2"_s, CommandLine::tr("Write the ID3v2 tag.")));
    parser.addOption(
        QCommandLineOption(u"both"_s, CommandLine::tr("Write the ID3v2 tag and the ID3v1 tag.")));
}

void configureShow(CommandParser &parser)
{
    parser.addOption(
        QCommandLineOption(u"json"_s, CommandLine::tr("One JSON object per file per line.")));
    parser.addPositional(u"FILE"_s, CommandLine::tr("The files."));
}

void configureSet(CommandParser &parser)
{
    addTagChoiceOptions(parser);
    for (const auto &[name, value] : kTextFields)
        parser.addOption(QCommandLineOption(QLatin1String(name),
                                            CommandLine::tr("The %1.").arg(QLatin1String(name)),
                                            QLatin1String(value)));
    parser.addOption(
        QCommandLineOption(u"genre"_s, CommandLine::tr("The genre number, 0 to 255."), u"N"_s));
    parser.addOption(QCommandLineOption(
        u"track"_s,
        CommandLine::tr("The track: a number, or a number and the number of tracks (3/12)."),
        u"N"_s));
    parser.addOption(QCommandLineOption(
        u"number-tracks"_s,
        CommandLine::tr("Set the track of each file to its place in the order: 1, 2, 3...")));
    parser.addOption(QCommandLineOption(
        u"start"_s, CommandLine::tr("The track of the first file (--number-tracks)."), u"N"_s));
    parser.addOption(QCommandLineOption(
        u"with-total"_s,
        CommandLine::tr("Add the number of the last track: 3/12 (--number-tracks).")));
    parser.addOption(QCommandLineOption(
        u"sort"_s,
        CommandLine::tr("Number the files sorted by name, size, type, modified or location, "
                        "optionally followed "
                        "by :desc; otherwise in the order given (--number-tracks)."),
        u"COLUMN"_s));
    parser.addOption(QCommandLineOption(
        u"no-history"_s, CommandLine::tr("Do not keep this tag write in the history.")));
    parser.addPositional(u"FILE"_s, CommandLine::tr("The files."));
}

void configureFromNames(CommandParser &parser)
{
    parser.addOption(QCommandLineOption(
        u"mask"_s,
        CommandLine::tr(
            "The ID3 mask the names are read with, such as \"<ID3V2!Track> - <ID3V2!Title>\"."),
        u"MASK"_s));
    addTagChoiceOptions(parser);
    parser.addOption(QCommandLineOption(
        u"yes"_s, CommandLine::tr("Write the tags; without it, only show what each name gives.")));
    parser.addOption(QCommandLineOption(
        u"no-history"_s, CommandLine::tr("Do not keep this tag write in the history.")));
    parser.addPositional(u"FILE"_s, CommandLine::tr("The files."));
}

// The tag the command writes, from exactly one of --id3v1, --id3v2 and --both.
std::optional<TagTarget> chosenTarget(const QCommandLineParser &options)
{
    const int versions = int(options.isSet(u"id3v1"_s)) + int(options.isSet(u"id3v2"_s)) +
                         int(options.isSet(u"both"_s));
    if (versions != 1)
        return std::nullopt;
    return options.isSet(u"both"_s)    ? TagTarget::Both
           : options.isSet(u"id3v2"_s) ? TagTarget::ID3v2
                                       : TagTarget::ID3v1;
}

// One tag write of several files as one batch of the history: each file with its own fields.
struct TagWrites
{
    TagTarget target = TagTarget::ID3v2;
    QStringList files;
    std::vector<TagFieldUpdate> fields; // one per file
    QStringList names;                  // the fields written, for the history
    QStringList parameters;
};

int writeTagBatch(const CommandParser &parser, const TagWrites &writes, QTextStream &out,
                  QTextStream &err)
{
    // Another Apply or Set Tag on the folder finishes first; nothing is recorded meanwhile.
    FolderLock lock(tagBatchFolder(writes.files));
    waitForFolder(lock, err);
    // What a killed write that kept no history left beside these songs goes first.
    TagBatch::settleUnrecordedCopies(writes.files);
    // Unless asked not to, the history keeps every file's old tags before it is written.
    HistoryBatch batch(parser.settings(), BatchSource::CommandLine,
                       parser.options().isSet(u"no-history"_s) ? HistoryBatch::Keep::No
                                                               : HistoryBatch::Keep::Yes);
    if (!batch.status().ok())
        err << u"corvane-cli: "_s
            << CommandLine::tr("the history cannot keep this tag write: %1")
                   .arg(batch.status().error())
            << u'\n';
    TagWriteRecorder *recorder = batch.recordTags(
        tagBatchFolder(writes.files), tagBatchWhat(tagTargetCaption(writes.target), writes.names),
        writes.parameters);
    TagEditorFields target;
    target.optBoth = writes.target == TagTarget::Both;
    target.optID3V2 = writes.target != TagTarget::ID3v1;
    SetTagRun run(target, parser.settings());
    if (recorder)
        run.recordIn(*recorder);
    run.startFiles(writes.files, writes.fields);
    // Each file's line as soon as it is written.
    size_t printed = 0;
    const auto printWritten = [&] {
        for (; printed < run.fileResults().size(); ++printed) {
            const TagFileResult &written = run.fileResults()[printed];
            if (written.status.ok()) {
                // What the write had to leave out follows, as an error would.
                out << u"Set Tag (OK)\t"_s << written.path;
                if (!written.notes.isEmpty())
                    out << u'\t' << written.notes.join(u"; "_s);
                out << u'\n';
            } else {
                out << u"Set Tag (Error)\t"_s << written.path << u'\t' << written.status.error()
                    << u'\n';
            }
        }
        return true;
    };
    // An interrupt stops the write between two groups of files; the history keeps what was
    // written.
    const bool ended = driveToEnd(run, Drive{.batchSteps = true,
                                             .interruptible = true,
                                             .stopRequested = {},
                                             .afterSlice = printWritten});
    if (!ended)
        run.finishEarly();
    printWritten();
    if (!ended) {
        out.flush();
        err << interruptedText(run.rowsDone(), run.rowCount(), u"files") << u'\n';
    }
    return exitStatusOf(run.commandOutcome(), !ended);
}

// The files in the order to number them: as given, or sorted as the grid sorts its rows.
Result<QStringList> numberingOrder(const QStringList &files, const QCommandLineParser &options)
{
    if (!options.isSet(u"sort"_s))
        return Result<QStringList>::success(files);
    const PathRows rows = rowsForPaths(files, QDir::currentPath());
    if (!rows.error.isEmpty())
        return Result<QStringList>::failure(rows.error);
    FileGrid grid;
    for (const GridRow &row : rows.rows)
        grid.appendRow(row);
    if (const Status sorted = sortGridBy(grid, options.value(u"sort"_s)); !sorted)
        return Result<QStringList>::failure(sorted.error());
    QStringList sorted;
    for (int r = 1; r <= grid.rows(); ++r)
        sorted << grid.rowPath(r);
    return Result<QStringList>::success(sorted);
}

} // namespace

const CommandEntry tagsShowCommand{
    u"tags show", QT_TRANSLATE_NOOP("CommandLine", "Shows the ID3v1 and ID3v2 tags of MP3 files."),
    configureShow, runTagsShow};
const CommandEntry tagsSetCommand{
    u"tags set",
    QT_TRANSLATE_NOOP(
        "CommandLine",
        "Writes tag fields into every file; fields not given keep the file's values."),
    configureSet, runTagsSet};
const CommandEntry tagsFromNamesCommand{
    u"tags from-names",
    QT_TRANSLATE_NOOP("CommandLine",
                      "Reads tag fields from the files' names with an ID3 mask, shows "
                      "them, and with --yes writes them."),
    configureFromNames, runTagsFromNames};

int runTagsShow(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    CommandParser parser(tagsShowCommand);
    if (const auto exit = parser.parse(arguments, out, err))
        return *exit;
    if (parser.positionals().isEmpty())
        return parser.usageError(CommandLine::tr("no file given"), err);
    if (!parser.loadSettings(err))
        return ExitUsage;

    const bool json = parser.options().isSet(u"json"_s);
    bool allRead = true;
    for (const QString &path : parser.positionals()) {
        cMP3ID3v1 v1;
        cMP3ID3v2 v2;
        v1.setMP3File(path);
        v2.setMP3File(path);
        // A file that cannot be read shows as untagged; that alone must not read as success.
        const Status &unreadable = v1.readStatus() ? v2.readStatus() : v1.readStatus();
        if (!unreadable) {
            err << u"corvane-cli: "_s << unreadable.error() << u'\n';
            allRead = false;
        }
        if (json)
            out << JsonObject()
                       .add(u"path"_s, path)
                       .addRaw(u"id3v1"_s, id3v1Json(v1))
                       .addRaw(u"id3v2"_s, id3v2Json(v2))
                       .text()
                << u'\n';
        else
            showText(out, path, v1, v2);
    }
    return allRead ? ExitOk : ExitSomeFailed;
}

int runTagsSet(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    CommandParser parser(tagsSetCommand);
    QCommandLineParser &options = parser.options();
    if (const auto exit = parser.parse(arguments, out, err))
        return *exit;
    const std::optional<TagTarget> chosen = chosenTarget(options);
    if (!chosen)
        return parser.usageError(
            CommandLine::tr("choose exactly one of --id3v1, --id3v2 and --both"), err);
    const TagTarget target = *chosen;
    const bool numbering = options.isSet(u"number-tracks"_s);
    if (numbering && options.isSet(u"track"_s))
        return parser.usageError(CommandLine::tr("choose one of --track and --number-tracks"), err);
    for (const QString &option : {u"start"_s, u"with-total"_s, u"sort"_s}) {
        if (!numbering && options.isSet(option))
            return parser.usageError(CommandLine::tr("--%1 needs --number-tracks").arg(option),
                                     err);
    }
    if (parser.positionals().isEmpty())
        return parser.usageError(CommandLine::tr("no file given"), err);

    TagFieldUpdate fields;
    const auto text = [&](const QString &name) -> std::optional<QString> {
        if (!options.isSet(name))
            return std::nullopt;
        return options.value(name);
    };
    fields.title = text(u"title"_s);
    fields.artist = text(u"artist"_s);
    fields.album = text(u"album"_s);
    fields.year = text(u"year"_s);
    fields.comment = text(u"comment"_s);
    if (options.isSet(u"genre"_s)) {
        bool ok = false;
        const int genre = options.value(u"genre"_s).trimmed().toInt(&ok);
        if (!ok || genre < 0 || genre > 255)
            return parser.usageError(CommandLine::tr("--genre takes a number from 0 to 255"), err);
        fields.genre = static_cast<quint8>(genre);
    }
    if (options.isSet(u"track"_s)) {
        const QString track = options.value(u"track"_s);
        // Both tags take the number only when each can hold it.
        if (const Status fits = checkTrack(target, track); !fits)
            return parser.usageError(u"--track: "_s + fits.error(), err);
        fields.track = track;
    }
    TagWrites writes;
    writes.target = target;
    writes.files = parser.positionals();
    if (numbering) {
        TrackNumbering how;
        if (options.isSet(u"start"_s)) {
            bool ok = false;
            how.start = options.value(u"start"_s).trimmed().toInt(&ok);
            if (!ok || how.start < 1)
                return parser.usageError(CommandLine::tr("--start takes a number from 1"), err);
        }
        how.withTotal = options.isSet(u"with-total"_s);
        const Result<QStringList> order = numberingOrder(writes.files, options);
        if (!order)
            return parser.usageError(order.error(), err);
        writes.files = order.value();
        const QStringList tracks = numberedTracks(QStringList(writes.files.size()), how);
        if (const Status fits = checkTrack(target, tracks.last()); !fits)
            return parser.usageError(u"--number-tracks: "_s + fits.error(), err);
        for (const QString &track : tracks) {
            writes.fields.push_back(fields);
            writes.fields.back().track = track;
        }
    } else {
        writes.fields.assign(size_t(writes.files.size()), fields);
    }
    if (!parser.loadSettings(err))
        return ExitUsage;

    for (const auto &[name, value] : kTextFields) {
        if (options.isSet(QLatin1String(name)))
            writes.names << QLatin1String(name);
    }
    if (options.isSet(u"genre"_s))
        writes.names << u"genre"_s;
    if (options.isSet(u"track"_s) || numbering)
        writes.names << u"track"_s;
    for (const QString &name : writes.names)
        writes.parameters << name + u" : "_s +
                                 (name == u"track"_s && numbering
                                      ? u"numbered from "_s +
                                            (options.isSet(u"start"_s)
                                                 ? options.value(u"start"_s).trimmed()
                                                 : u"1"_s)
                                      : options.value(name));
    return writeTagBatch(parser, writes, out, err);
}

int runTagsFromNames(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    CommandParser parser(tagsFromNamesCommand);
    QCommandLineParser &options = parser.options();
    if (const auto exit = parser.parse(arguments, out, err))
        return *exit;
    const std::optional<TagTarget> target = chosenTarget(options);
    if (!target)
        return parser.usageError(
            CommandLine::tr("choose exactly one of --id3v1, --id3v2 and --both"), err);
    if (!options.isSet(u"mask"_s))
        return parser.usageError(CommandLine::tr("no --mask given"), err);
    const Result<NameMask> mask = NameMask::parse(options.value(u"mask"_s));
    if (!mask)
        return parser.usageError(u"--mask: "_s + mask.error(), err);
    if (parser.positionals().isEmpty())
        return parser.usageError(CommandLine::tr("no file given"), err);
    if (!parser.loadSettings(err))
        return ExitUsage;

    // What each name gives, before anything is written; a name that does not match is named
    // and its file left alone.
    TagWrites writes;
    writes.target = *target;
    const bool write = options.isSet(u"yes"_s);
    const QString unmatched = NameMask::mismatch();
    for (const QString &path : parser.positionals()) {
        const std::optional<TagFieldUpdate> fields = mask.value().read(QFileInfo(path).fileName());
        if (!fields) {
            out << (write ? u"Set Tag (Skipped)\t"_s : QString()) << path << u'\t' << unmatched
                << u'\n';
            continue;
        }
        if (!write) {
            out << path << u'\t'
                << NameMask::describe(*fields, mask.value().fieldNames()).join(u'\t') << u'\n';
            continue;
        }
        writes.files << path;
        writes.fields.push_back(*fields);
    }
    if (!write || writes.files.isEmpty())
        return ExitOk;
    for (const QString &name : mask.value().fieldNames())
        writes.names << name.toLower();
    writes.parameters << u"mask : "_s + options.value(u"mask"_s);
    return writeTagBatch(parser, writes, out, err);
}

} // namespace corvane::cli
