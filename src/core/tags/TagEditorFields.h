#pragma once

#include <QString>

namespace corvane {

// The tag editor of the "ID3 Tag" tab: what Set Tag writes.
struct TagEditorFields
{
    bool optID3V2 = false; // optID3V1 / optID3V2
    QString txtTitle;
    QString txtArtist;
    QString txtAlbum;
    QString txtYear;
    int genre = -1; // item data of the selected cmbGenre entry; -1 when no entry is selected
    QString txtComments;
};

} // namespace corvane
