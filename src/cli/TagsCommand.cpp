#include "TagsCommand.h"
#include "execution/FolderLock.h"

#include "CliApp.h"
#include "CommandParser.h"
#include "common/JsonObject.h"
#include "execution/FolderLock.h"
#include "history/History.h"
#include "history/TagBatch.h"
#include "tags/TagFieldUpdate.h"
#include "tags/TagShow.h"
#include "tags/TrackNumber.h"
#include "tags/cMP3ID3v1.h"
#include "tags/cMP3ID3v2.h"

#include <QDateTime>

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
}

// The text fields of tags set: option names and their value names.
const std::pair<const char *, const char *> kTextFields[] = {
    {"title", "T"}, {"artist", "A"}, {"album", "B"}, {"year", "Y"}, {"comment", "C"}};

void configureShow(CommandParser &parser)
{
    parser.addOption(QCommandLineOption(u"json"_s, u"One JSON object per file per line."_s));
    parser.addPositional(u"FILE"_s, u"The files."_s);
}

void configureSet(CommandParser &parser)
{
    parser.addOption(QCommandLineOption(u"id3v1"_s, u"Write the ID3v1 tag."_s));
    parser.addOption(QCommandLineOption(u"id3v2"_s, u"Write the ID3v2 tag."_s));
    parser.addOption(QCommandLineOption(u"both"_s, u"Write the ID3v2 tag and the ID3v1 tag."_s));
    for (const auto &[name, value] : kTextFields)
        parser.addOption(QCommandLineOption(
            QLatin1String(name), u"The "_s + QLatin1String(name) + u'.', QLatin1String(value)));
    parser.addOption(QCommandLineOption(u"genre"_s, u"The genre number, 0 to 255."_s, u"N"_s));
    parser.addOption(QCommandLineOption(
        u"track"_s, u"The track: a number, or a number and the number of tracks (3/12)."_s,
        u"N"_s));
    parser.addOption(
        QCommandLineOption(u"no-history"_s, u"Do not keep this tag write in the history."_s));
    parser.addPositional(u"FILE"_s, u"The files."_s);
}

} // namespace

const CommandEntry tagsShowCommand{u"tags show", u"Shows the ID3v1 and ID3v2 tags of MP3 files.",
                                   configureShow, runTagsShow};
const CommandEntry tagsSetCommand{
    u"tags set", u"Writes tag fields into every file; fields not given keep the file's values.",
    configureSet, runTagsSet};

int runTagsShow(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    CommandParser parser(tagsShowCommand);
    if (const auto exit = parser.parse(arguments, out, err))
        return *exit;
    if (parser.positionals().isEmpty())
        return parser.usageError(u"no file given"_s, err);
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
        const QString unreadable =
            v1.ErrorDescription().isEmpty() ? v2.ErrorDescription() : v1.ErrorDescription();
        if (!unreadable.isEmpty()) {
            err << u"corvane-cli: "_s << unreadable << u'\n';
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
    const int versions = int(options.isSet(u"id3v1"_s)) + int(options.isSet(u"id3v2"_s)) +
                         int(options.isSet(u"both"_s));
    if (versions != 1)
        return parser.usageError(u"choose exactly one of --id3v1, --id3v2 and --both"_s, err);
    if (parser.positionals().isEmpty())
        return parser.usageError(u"no file given"_s, err);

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
            return parser.usageError(u"--genre takes a number from 0 to 255"_s, err);
        fields.genre = static_cast<quint8>(genre);
    }
    const TagTarget target = options.isSet(u"both"_s)    ? TagTarget::Both
                             : options.isSet(u"id3v2"_s) ? TagTarget::ID3v2
                                                         : TagTarget::ID3v1;
    if (options.isSet(u"track"_s)) {
        const QString track = options.value(u"track"_s);
        // Both tags take the number only when each can hold it.
        QString refused = target != TagTarget::ID3v1 ? id3v2TrackText(track).error() : QString();
        if (refused.isEmpty() && target != TagTarget::ID3v2)
            refused = id3v1TrackNumber(track).error();
        if (!refused.isEmpty())
            return parser.usageError(u"--track: "_s + refused, err);
        fields.track = track;
    }
    if (!parser.loadSettings(err))
        return ExitUsage;

    // Another Apply or Set Tag on the folder finishes first; nothing is recorded meanwhile.
    FolderLock lock(tagBatchFolder(parser.positionals()));
    waitForFolder(lock, err);
    // Unless asked not to, the history keeps every file's old tags before it is written.
    History::NewBatch batch;
    std::optional<TagBatchRecorder> recorder;
    if (!options.isSet(u"no-history"_s)) {
        batch = History::create(QDateTime::currentDateTime(), parser.settings());
        if (batch.status.ok()) {
            QStringList names;
            for (const auto &[name, value] : kTextFields) {
                if (options.isSet(QLatin1String(name)))
                    names << QLatin1String(name);
            }
            if (options.isSet(u"genre"_s))
                names << u"genre"_s;
            if (options.isSet(u"track"_s))
                names << u"track"_s;
            const QString version = tagTargetCaption(target);
            QStringList parameters;
            for (const QString &name : names)
                parameters << name + u" : "_s + options.value(name);
            recorder.emplace(*batch.file,
                             BatchHeader{batch.id, u"tags"_s, QDateTime::currentDateTime(),
                                         u"command line"_s, tagBatchFolder(parser.positionals()),
                                         tagBatchWhat(version, names), parameters});
        } else {
            err << u"corvane-cli: the history cannot keep this tag write: "_s
                << batch.status.error() << u'\n';
        }
    }
    const BatchStepHook hook = batchStepHook();
    int filesDone = 0;

    bool allOk = true;
    for (const QString &path : parser.positionals()) {
        if (hook)
            hook(filesDone++);
        Status written;
        QStringList notes;
        if (recorder)
            written = recorder->before(path);
        if (written) {
            const TagWriteOutcome outcome = writeTags(path, target, fields);
            written = outcome.status;
            notes = outcome.notes;
            // A file half written (one tag of two) is undone like a whole one.
            if (recorder)
                recorder->after(path, outcome.changed ? QString() : written.error());
        }
        if (written) {
            // What the write had to leave out follows, as an error would.
            out << u"Set Tag (OK)\t"_s << path;
            if (!notes.isEmpty())
                out << u'\t' << notes.join(u"; "_s);
            out << u'\n';
        } else {
            out << u"Set Tag (Error)\t"_s << path << u'\t' << written.error() << u'\n';
            allOk = false;
        }
    }
    if (recorder)
        recorder->finish(true);
    return allOk ? ExitOk : ExitSomeFailed;
}

} // namespace corvane::cli
