#pragma once

#include "tags/TagEditorChanges.h"

#include <QString>

namespace corvane {

// The tag editor of the "ID3 Tag" tab: what Set Tag writes.
struct TagEditorFields
{
    bool optID3V2 = false; // optID3V1 / optID3V2
    bool optBoth = false;  // optID3Both: both tags (the editor shows the ID3v2 one)
    QString txtTitle;
    QString txtArtist;
    QString txtAlbum;
    QString txtYear;
    int genre = -1;      // item data of the selected cmbGenre entry; -1 when no entry is selected
    int genreIndex = -1; // the selected cmbGenre entry; 0 is the empty entry
    QString txtComments;
    QString txtTrack;
    // The fields to write: those the user changed since the fields were last filled or
    // cleared. A record that does not say writes the six fields the editor always had.
    TagEditorFieldSet changed = kEveryTextAndGenreField;
    // Number tracks: each checked MP3 row's track is its place among them in the grid's order,
    // from trackStart; withTotal adds "/" and the last number; resetOnEachFolder ("Reset Number
    // on each folder") counts each folder's rows alone.
    bool numberTracks = false;
    int trackStart = 1;
    bool withTotal = false;
    bool resetOnEachFolder = false;
};

} // namespace corvane
