#include "tags/WriteTags.h"

#include "tags/cMP3ID3v1.h"
#include "tags/cMP3ID3v2.h"

namespace corvane {

namespace {

QString genreOutOfRange(int genre)
{
    return QStringLiteral("The genre number %1 is outside the range 0 to 255.").arg(genre);
}

bool isGenreInRange(int genre)
{
    return genre >= 0 && genre <= 255;
}

// The lets run in this order for both versions: an ID3v2 let replaces its frame, so the
// rewritten tag holds the file's other frames first, then these in this order.
template <typename Tag>
QString writeTag(const QString &path, const QString &artist, const QString &year, int genre,
                 const QString &title, const QString &album, const QString &comment)
{
    Tag tag;
    tag.setMP3File(path);
    tag.setArtist(artist);
    tag.setYear(year);
    if (!isGenreInRange(genre))
        return genreOutOfRange(genre);
    tag.setGenre(static_cast<quint8>(genre));
    tag.setTitle(title);
    tag.setAlbum(album);
    tag.setComment(comment);
    if (!tag.UpdateTag())
        return tag.ErrorDescription();
    return {};
}

} // namespace

QString WriteTags(const QString &path, const QString &version, const QString &artist,
                  const QString &year, int genre, const QString &title, const QString &album,
                  const QString &comment)
{
    if (version == QLatin1String("ID3V1"))
        return writeTag<cMP3ID3v1>(path, artist, year, genre, title, album, comment);
    if (version == QLatin1String("ID3V2"))
        return writeTag<cMP3ID3v2>(path, artist, year, genre, title, album, comment);
    return {};
}

} // namespace corvane
