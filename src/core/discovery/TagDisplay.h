#pragma once

#include <QString>

#include <optional>

namespace corvane {

class FileGrid;
class cMP3ID3v1;
class cMP3ID3v2;

// What the tag editor's fields show. genreIndex is the genre picker entry to select; -1 keeps
// the picker's current selection, unless genreName holds the tag's own genre text that no entry
// has ("My Genre"): the picker then shows that text.
struct TagFieldValues
{
    QString title;
    QString artist;
    QString album;
    QString year;
    int genreIndex = -1;
    QString genreName;
    QString comments;
    QString track;
    // Why the fields are empty although the file has a tag: a version this system cannot read.
    QString hint;

    bool operator==(const TagFieldValues &) const = default;
};

// Empty fields and the picker on its empty entry.
TagFieldValues ClearTagFields();

// Whether row r (1-based) is a data row of the grid whose extension is "MP3" in any case.
bool isMp3Row(const FileGrid &grid, int r);

// Reads both tags of the row's file into the window's tag objects. False, with nothing read,
// when the row is not an MP3 row.
bool loadCurrentTags(const FileGrid &grid, int r, cMP3ID3v1 &id3v1, cMP3ID3v2 &id3v2);
// Whether the tag objects hold the tags of row r's file (and not of a row listed before, or
// of the name the file had before a rename).
bool tagsBelongToRow(const FileGrid &grid, int r, const cMP3ID3v1 &id3v1);

// The values of the chosen tag object, as they were read: nothing is trimmed, but a field
// shows only its text before the first NUL (a padded ID3v1 field, or the first of several
// comments). Nothing when the current row is not an MP3 row.
std::optional<TagFieldValues> ShowCurrentTags(const FileGrid &grid, int currentRow, bool optID3V2,
                                              const cMP3ID3v1 &id3v1, const cMP3ID3v2 &id3v2);

// How the tag fields follow the grid: whether to clear them first, and whether to read the
// current row's tags and show them.
struct TagRefresh
{
    bool clear = false;
    bool load = false;

    bool operator==(const TagRefresh &) const = default;
};

// The grid's current row changed (whichever tab is selected).
TagRefresh refreshOnCurrentRowChanged(const FileGrid &grid, int currentRow);
// The "ID3 Tag" tab was selected.
TagRefresh refreshOnTagTabSelected(const FileGrid &grid, int currentRow);
// A folder chosen in the tree was listed: the fields are cleared, whichever tab is selected,
// since they belonged to a row that is gone.
TagRefresh refreshOnFolderListed(const FileGrid &grid, int currentRow, bool tagTabSelected);

} // namespace corvane
