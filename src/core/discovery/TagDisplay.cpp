#include "discovery/TagDisplay.h"

#include "discovery/FileGrid.h"
#include "tags/GenreTable.h"
#include "tags/cMP3ID3v1.h"
#include "tags/cMP3ID3v2.h"

namespace corvane {

namespace {

// A text box cannot hold a NUL: it shows what comes before the first one.
QString shownText(const QString &value)
{
    const qsizetype nul = value.indexOf(QChar(u'\0'));
    return nul < 0 ? value : value.left(nul);
}

QString trackOf(const cMP3ID3v1 &tag)
{
    return tag.Track() == 0 ? QString() : QString::number(tag.Track());
}

QString trackOf(const cMP3ID3v2 &tag)
{
    return shownText(tag.Track());
}

int genreIndexOf(const cMP3ID3v1 &tag)
{
    return FindGenreIndex(GenrePickerEntries(), tag.Genre());
}

// Many taggers write the genre's name alone ("Rock"), or its number alone ("17"), without the
// "(17)" form, so the tag holds no genre number: the picker shows the entry of that name or
// number all the same.
int genreIndexOf(const cMP3ID3v2 &tag)
{
    const QList<GenreEntry> entries = GenrePickerEntries();
    if (const int index = FindGenreIndex(entries, tag.Genre()); index >= 0)
        return index;
    const QString text = tag.OtherGenreName().trimmed();
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    for (qsizetype i = 1; i < entries.size() && !text.isEmpty(); ++i) {
        if (isNumber ? entries[i].genre == number
                     : entries[i].text.compare(text, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

QString genreNameOf(const cMP3ID3v1 &, int)
{
    return {};
}

// A name outside the table is shown as it stands, so the field is not empty for a tagged file.
QString genreNameOf(const cMP3ID3v2 &tag, int genreIndex)
{
    return genreIndex < 0 ? shownText(tag.OtherGenreName().trimmed()) : QString();
}

QString hintOf(const cMP3ID3v1 &)
{
    return {};
}

QString hintOf(const cMP3ID3v2 &tag)
{
    const quint8 version = tag.TagVersion();
    if (!tag.HasID3v2Tag() || version == 3 || version == 4)
        return {};
    return QStringLiteral("ID3v2.") + QString::number(version) +
           QStringLiteral(" tags cannot be read or written.");
}

template <typename Tag> TagFieldValues valuesOf(const Tag &tag)
{
    TagFieldValues values;
    values.artist = shownText(tag.Artist());
    values.title = shownText(tag.Title());
    values.album = shownText(tag.Album());
    values.genreIndex = genreIndexOf(tag);
    values.genreName = genreNameOf(tag, values.genreIndex);
    values.year = shownText(tag.Year());
    values.comments = shownText(tag.Comment());
    values.track = trackOf(tag);
    values.hint = hintOf(tag);
    return values;
}

} // namespace

TagFieldValues ClearTagFields()
{
    TagFieldValues values;
    values.genreIndex = 0;
    return values;
}

bool isMp3Row(const FileGrid &grid, int r)
{
    return grid.hasRow(r) && grid.row(r).extension.toUpper() == QLatin1String("MP3");
}

bool loadCurrentTags(const FileGrid &grid, int r, cMP3ID3v1 &id3v1, cMP3ID3v2 &id3v2)
{
    if (!isMp3Row(grid, r))
        return false;
    const QString path = grid.rowPath(r);
    id3v1.setMP3File(path);
    id3v2.setMP3File(path);
    return true;
}

bool tagsBelongToRow(const FileGrid &grid, int r, const cMP3ID3v1 &id3v1)
{
    return isMp3Row(grid, r) && id3v1.MP3File() == grid.rowPath(r);
}

std::optional<TagFieldValues> ShowCurrentTags(const FileGrid &grid, int currentRow, bool optID3V2,
                                              const cMP3ID3v1 &id3v1, const cMP3ID3v2 &id3v2)
{
    if (!isMp3Row(grid, currentRow))
        return std::nullopt;
    return optID3V2 ? valuesOf(id3v2) : valuesOf(id3v1);
}

TagRefresh refreshOnCurrentRowChanged(const FileGrid &grid, int currentRow)
{
    return {true, isMp3Row(grid, currentRow)};
}

TagRefresh refreshOnTagTabSelected(const FileGrid &grid, int currentRow)
{
    return {false, isMp3Row(grid, currentRow)};
}

TagRefresh refreshOnFolderListed(const FileGrid &grid, int currentRow, bool tagTabSelected)
{
    return {true, tagTabSelected && isMp3Row(grid, currentRow)};
}

} // namespace corvane
