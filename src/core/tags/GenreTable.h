#pragma once

#include <QList>
#include <QString>

namespace corvane {

// The name of a one-byte genre number, "" for a number without a name (123, 148 to 255).
QString GenreName(int genre);

struct GenreEntry
{
    QString text;
    int genre = 0;
};

// The entries of a genre picker, in the order it shows them: an empty entry with genre 0
// first, then the 147 names, each with its number.
QList<GenreEntry> GenrePickerEntries();

// The index of the first entry with the genre number, -1 when none has it. Genre 0 finds
// the empty entry, not "Blues", because the empty entry comes first.
int FindGenreIndex(const QList<GenreEntry> &entries, int genre);

} // namespace corvane
