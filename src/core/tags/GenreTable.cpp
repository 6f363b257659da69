#include "tags/GenreTable.h"

#include <array>

namespace corvane {

namespace {

// Numbers 0 to 79 are the original list, 80 to 147 its common extension; 123 has no name.
constexpr std::array<const char *, 148> kGenreNames = {"Blues",
                                                       "Classic Rock",
                                                       "Country",
                                                       "Dance",
                                                       "Disco",
                                                       "Funk",
                                                       "Grunge",
                                                       "Hip Hop",
                                                       "Jazz",
                                                       "Metal",
                                                       "New Age",
                                                       "Oldies",
                                                       "Other",
                                                       "Pop",
                                                       "R&B",
                                                       "Rap",
                                                       "Reggae",
                                                       "Rock",
                                                       "Techno",
                                                       "Industrial",
                                                       "Alternative",
                                                       "Ska",
                                                       "Death Metal",
                                                       "Pranks",
                                                       "Soundtrack",
                                                       "Euro - Techno",
                                                       "Ambient",
                                                       "Trip Hop",
                                                       "Vocal",
                                                       "Jazz - Funk",
                                                       "Fusion",
                                                       "Trance",
                                                       "Classical",
                                                       "Instrumental",
                                                       "Acid",
                                                       "House",
                                                       "Game",
                                                       "Sound Clip",
                                                       "Gospel",
                                                       "Noise",
                                                       "Alt.Rock",
                                                       "Bass",
                                                       "Soul",
                                                       "Punk",
                                                       "Space",
                                                       "Meditative",
                                                       "Instrumental Pop",
                                                       "Instrumental Rock",
                                                       "Ethnic",
                                                       "Gothic",
                                                       "Darkwave",
                                                       "Techno - Industrial",
                                                       "Electronic",
                                                       "Pop / Folk",
                                                       "Eurodance",
                                                       "Dream",
                                                       "Southern Rock",
                                                       "Comedy",
                                                       "Cult",
                                                       "Gangsta Rap",
                                                       "Top 40",
                                                       "Christian Rap",
                                                       "Pop / Funk",
                                                       "Jungle",
                                                       "Native American",
                                                       "Cabaret",
                                                       "New Wave",
                                                       "Psychedelic",
                                                       "Rave",
                                                       "Showtunes",
                                                       "Trailer",
                                                       "Lo - fi",
                                                       "Tribal",
                                                       "Acid Punk",
                                                       "Acid Jazz",
                                                       "Polka",
                                                       "Retro",
                                                       "Musical",
                                                       "Rock 'n'Roll",
                                                       "Hard Rock",
                                                       "Folk",
                                                       "Folk / Rock",
                                                       "National Folk",
                                                       "Swing",
                                                       "Fast Fusion",
                                                       "Bebob",
                                                       "Latin",
                                                       "Revival",
                                                       "Celtic",
                                                       "Blue Grass",
                                                       "Avant Garde",
                                                       "Gothic Rock",
                                                       "Progressive Rock",
                                                       "Psychedelic Rock",
                                                       "Symphonic Rock",
                                                       "Slow Rock",
                                                       "Big Band",
                                                       "Chorus",
                                                       "Easy Listening",
                                                       "Acoustic",
                                                       "Humour",
                                                       "Speech",
                                                       "Chanson",
                                                       "Opera",
                                                       "Chamber Music",
                                                       "Sonata",
                                                       "Symphony",
                                                       "Booty Bass",
                                                       "Primus",
                                                       "Pr0n Groove",
                                                       "Satire",
                                                       "Slow Jam",
                                                       "Club",
                                                       "Tango",
                                                       "Samba",
                                                       "Folklore",
                                                       "Ballad",
                                                       "Power Ballad",
                                                       "Rhythmic Soul",
                                                       "Freestyle",
                                                       "Duet",
                                                       "Punk Rock",
                                                       "Drum Solo",
                                                       "",
                                                       "Euro - House",
                                                       "Dance Hall",
                                                       "Goa",
                                                       "Drum & Bass",
                                                       "Club - House",
                                                       "Hardcore",
                                                       "Terror",
                                                       "Indie",
                                                       "Brit Pop",
                                                       "Negerpunk",
                                                       "Polsk Punk",
                                                       "Beat",
                                                       "Christian Gangsta Rap",
                                                       "Heavy Metal",
                                                       "Black Metal",
                                                       "Crossover",
                                                       "Contemporary Christian",
                                                       "Christian Rock",
                                                       "Merengue",
                                                       "Salsa",
                                                       "Thrash Metal",
                                                       "Anime",
                                                       "JPop",
                                                       "Synth Pop"};

// Picker order: alphabetical but for a few pairs that stand the way users have always seen
// them ("Eurodance" before "Euro - House", "Jazz - Funk" before "JPop", "Pop / Funk" before
// "Pop / Folk", "Pr0n Groove" before "Power Ballad").
constexpr std::array<int, 147> kPickerOrder = {
    34, 74,  73,  99,  40,  20,  26,  145, 90,  116, 41,  135, 85,  96,  138, 89,  0,   107, 132,
    65, 88,  104, 102, 97,  136, 61,  141, 1,   32,  112, 128, 57,  140, 2,   139, 58,  3,   125,
    50, 22,  4,   55,  127, 122, 120, 98,  52,  48,  54,  124, 25,  84,  80,  81,  115, 119, 5,
    30, 36,  59,  126, 38,  49,  91,  6,   79,  129, 137, 7,   35,  100, 131, 19,  33,  46,  47,
    8,  29,  146, 63,  86,  71,  45,  142, 9,   77,  82,  64,  133, 10,  66,  39,  11,  103, 12,
    75, 134, 13,  62,  53,  109, 117, 23,  108, 92,  67,  93,  43,  121, 14,  15,  68,  16,  76,
    87, 118, 17,  78,  143, 114, 110, 69,  21,  111, 95,  105, 42,  37,  24,  56,  44,  101, 83,
    94, 106, 147, 113, 18,  51,  130, 144, 60,  70,  31,  72,  27,  28};

} // namespace

QString GenreName(int genre)
{
    if (genre < 0 || genre >= static_cast<int>(kGenreNames.size()))
        return {};
    return QString::fromLatin1(kGenreNames[static_cast<std::size_t>(genre)]);
}

QList<GenreEntry> GenrePickerEntries()
{
    QList<GenreEntry> entries;
    entries.reserve(static_cast<qsizetype>(kPickerOrder.size()) + 1);
    entries.append(GenreEntry{QString(), 0});
    for (const int genre : kPickerOrder)
        entries.append(GenreEntry{GenreName(genre), genre});
    return entries;
}

int FindGenreIndex(const QList<GenreEntry> &entries, int genre)
{
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries[i].genre == genre)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace corvane
