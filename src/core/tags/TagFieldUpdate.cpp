#include "tags/TagFieldUpdate.h"

#include "tags/Id3v1Losses.h"
#include "tags/TrackNumber.h"

#include "tags/cMP3ID3v1.h"
#include "tags/cMP3ID3v2.h"

namespace corvane {

namespace {

constexpr quint8 kNoGenre = 255;

void setGenre(cMP3ID3v1 &tag, quint8 genre)
{
    tag.setGenre(genre);
}

void setGenre(cMP3ID3v2 &tag, quint8 genre)
{
    if (genre == kNoGenre)
        (void)tag.RemoveFrame(QStringLiteral("TCON"));
    else
        tag.setGenre(genre);
}

void assign(cMP3ID3v1 &tag, const QString &path)
{
    tag.setMP3File(path);
}

void assign(cMP3ID3v2 &tag, const QString &path)
{
    tag.setMP3FileForUpdate(path);
}

// A file opened by the caller, with the bytes read from its start.
struct OpenedFile
{
    const QString &path;
    TagFile &file;
    const QByteArray &head;
};

void assign(cMP3ID3v2 &tag, const OpenedFile &opened)
{
    tag.setMP3FileForUpdate(opened.path, std::move(opened.file), opened.head);
}

const QString &pathOf(const QString &path)
{
    return path;
}

const QString &pathOf(const OpenedFile &opened)
{
    return opened.path;
}

Status setTrack(cMP3ID3v1 &tag, const QString &typed)
{
    const Result<quint8> number = id3v1TrackNumber(typed);
    if (!number)
        return Status::failure(number.error());
    tag.setTrack(number.value());
    return Status::success();
}

Status setTrack(cMP3ID3v2 &tag, const QString &typed)
{
    const Result<QString> text = id3v2TrackText(typed);
    if (!text)
        return Status::failure(text.error());
    tag.setTrack(text.value());
    return Status::success();
}

QStringList writeNotes(const cMP3ID3v1 &, const TagFieldUpdate &fields)
{
    return id3v1Losses(fields);
}

QStringList writeNotes(const cMP3ID3v2 &tag, const TagFieldUpdate &)
{
    QStringList notes;
    for (const QString &frame : tag.DamagedFrames())
        notes << QStringLiteral("A damaged frame was left out: ") + frame;
    return notes + tag.WriteNotes();
}

template <typename Tag, typename Source>
Status update(Tag &tag, const Source &source, const TagFieldUpdate &fields, QStringList *notes)
{
    assign(tag, source);
    const QString &path = pathOf(source);
    if (fields.artist)
        tag.setArtist(*fields.artist);
    if (fields.year)
        tag.setYear(*fields.year);
    if (fields.genre)
        setGenre(tag, *fields.genre);
    if (fields.title)
        tag.setTitle(*fields.title);
    if (fields.album)
        tag.setAlbum(*fields.album);
    if (fields.comment)
        tag.setComment(*fields.comment);
    if (fields.track) {
        if (const Status set = setTrack(tag, *fields.track); !set)
            return Status::failure(path + QStringLiteral(": ") + set.error());
    }
    const Status written = tag.writeTag();
    if (written) {
        if (notes)
            *notes = writeNotes(tag, fields);
        return written;
    }
    // A failure always says why, so the caller never takes it for a success.
    if (written.error().trimmed().isEmpty())
        return Status::failure(QStringLiteral("The tag could not be written."));
    return written;
}

} // namespace

Status writeTagFields(const QString &path, bool id3v2, const TagFieldUpdate &fields,
                      QStringList *notes)
{
    if (notes)
        notes->clear();
    if (id3v2) {
        cMP3ID3v2 tag;
        return update(tag, path, fields, notes);
    }
    cMP3ID3v1 tag;
    return update(tag, path, fields, notes);
}

QString tagTargetCaption(TagTarget target)
{
    switch (target) {
    case TagTarget::ID3v1:
        return QStringLiteral("ID3V1");
    case TagTarget::ID3v2:
        return QStringLiteral("ID3V2");
    case TagTarget::Both:
        break;
    }
    return QStringLiteral("ID3V1 + ID3V2");
}

Status checkTrack(TagTarget target, const QString &track)
{
    if (target != TagTarget::ID3v1) {
        if (const Result<QString> text = id3v2TrackText(track); !text)
            return Status::failure(text.error());
    }
    if (target != TagTarget::ID3v2) {
        if (const Result<quint8> number = id3v1TrackNumber(track); !number)
            return Status::failure(number.error());
    }
    return Status::success();
}

TagWriteOutcome writeTags(const QString &path, TagFile &&file, const QByteArray &head,
                          TagTarget target, const TagFieldUpdate &fields)
{
    if (target != TagTarget::ID3v2) {
        (void)file.close();
        return writeTags(path, target, fields);
    }
    TagWriteOutcome outcome;
    cMP3ID3v2 tag;
    outcome.status = update(tag, OpenedFile{path, file, head}, fields, &outcome.notes);
    outcome.changed = outcome.status.ok();
    if (outcome.changed)
        outcome.left = tag.Left();
    return outcome;
}

TagWriteOutcome writeTags(const QString &path, TagTarget target, const TagFieldUpdate &fields)
{
    TagWriteOutcome outcome;
    if (target != TagTarget::Both) {
        outcome.status = writeTagFields(path, target == TagTarget::ID3v2, fields, &outcome.notes);
        outcome.changed = outcome.status.ok();
        return outcome;
    }
    outcome.status = writeTagFields(path, true, fields, &outcome.notes);
    if (!outcome.status.ok())
        return outcome;
    outcome.changed = true;
    QStringList notes;
    outcome.status = writeTagFields(path, false, fields, &notes);
    outcome.notes += notes;
    if (!outcome.status.ok())
        outcome.status = Status::failure(QStringLiteral("The ID3v2 tag was written, the ID3v1 "
                                                        "tag was not: ") +
                                         outcome.status.error());
    return outcome;
}

} // namespace corvane
