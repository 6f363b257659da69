#include "tags/WriteTags.h"

#include "tags/cMP3ID3v1.h"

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

QString writeId3v1(const QString &path, const QString &artist, const QString &year, int genre,
                   const QString &title, const QString &album, const QString &comment)
{
    cMP3ID3v1 tag;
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
        return writeId3v1(path, artist, year, genre, title, album, comment);
    return {};
}

} // namespace corvane
