#include "tags/TagFieldUpdate.h"

#include "tags/cMP3ID3v1.h"
#include "tags/cMP3ID3v2.h"

namespace corvane {

namespace {

template <typename Tag> QString update(Tag &tag, const QString &path, const TagFieldUpdate &fields)
{
    tag.setMP3File(path);
    if (fields.artist)
        tag.setArtist(*fields.artist);
    if (fields.year)
        tag.setYear(*fields.year);
    if (fields.genre)
        tag.setGenre(*fields.genre);
    if (fields.title)
        tag.setTitle(*fields.title);
    if (fields.album)
        tag.setAlbum(*fields.album);
    if (fields.comment)
        tag.setComment(*fields.comment);
    if (tag.UpdateTag())
        return {};
    // A failure always says why, so the caller never takes it for a success.
    const QString description = tag.ErrorDescription();
    return description.trimmed().isEmpty() ? QStringLiteral("The tag could not be written.")
                                           : description;
}

} // namespace

QString UpdateTagFields(const QString &path, bool id3v2, const TagFieldUpdate &fields)
{
    if (id3v2) {
        cMP3ID3v2 tag;
        return update(tag, path, fields);
    }
    cMP3ID3v1 tag;
    return update(tag, path, fields);
}

} // namespace corvane
