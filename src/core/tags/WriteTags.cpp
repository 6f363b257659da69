#include "tags/WriteTags.h"

#include "tags/TagFieldUpdate.h"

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

} // namespace

QString WriteTags(const QString &path, const QString &version, const QString &artist,
                  const QString &year, int genre, const QString &title, const QString &album,
                  const QString &comment)
{
    const bool id3v2 = version == QLatin1String("ID3V2");
    if (!id3v2 && version != QLatin1String("ID3V1"))
        return {};
    if (!isGenreInRange(genre))
        return genreOutOfRange(genre);
    // Every field is set, in the order the tag editor sends them: an ID3v2 let replaces its
    // frame, so the rewritten tag holds the file's other frames first, then these.
    TagFieldUpdate fields;
    fields.artist = artist;
    fields.year = year;
    fields.genre = static_cast<quint8>(genre);
    fields.title = title;
    fields.album = album;
    fields.comment = comment;
    return writeTagFields(path, id3v2, fields).error();
}

} // namespace corvane
