#include "tags/GenreTable.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace corvane;

TEST(GenreTableTest, NamesByNumber)
{
    const std::pair<int, const char *> cases[] = {
        {0, "Blues"},       {7, "Hip Hop"},  {25, "Euro - Techno"},
        {40, "Alt.Rock"},   {71, "Lo - fi"}, {78, "Rock 'n'Roll"},
        {79, "Hard Rock"},  {80, "Folk"},    {109, "Pr0n Groove"},
        {122, "Drum Solo"}, {123, ""},       {124, "Euro - House"},
        {147, "Synth Pop"}, {148, ""},       {255, ""},
        {-1, ""},           {256, ""},
    };
    for (const auto &[genre, name] : cases)
        EXPECT_EQ(GenreName(genre), QString(name)) << genre;
}

TEST(GenreTableTest, PickerListsEveryNamedGenreOnceAfterTheEmptyEntry)
{
    const QList<GenreEntry> entries = GenrePickerEntries();
    ASSERT_EQ(entries.size(), 148);
    EXPECT_EQ(entries[0].text, "");
    EXPECT_EQ(entries[0].genre, 0);

    QSet<int> seen;
    for (qsizetype i = 1; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].text, GenreName(entries[i].genre)) << i;
        EXPECT_FALSE(entries[i].text.isEmpty()) << i;
        seen.insert(entries[i].genre);
    }
    EXPECT_EQ(seen.size(), 147);
    EXPECT_FALSE(seen.contains(123));

    // The order is alphabetical except where long-standing pairs stand the other way round.
    const auto index = [&](const char *name) {
        for (qsizetype i = 0; i < entries.size(); ++i)
            if (entries[i].text == name)
                return i;
        return qsizetype(-1);
    };
    EXPECT_EQ(entries[1].text, "Acid");
    EXPECT_EQ(entries.last().text, "Vocal");
    EXPECT_EQ(index("Eurodance") + 1, index("Euro - House"));
    EXPECT_EQ(index("Jazz - Funk") + 1, index("JPop"));
    EXPECT_EQ(index("Pop / Funk") + 1, index("Pop / Folk"));
    EXPECT_EQ(index("Pr0n Groove") + 1, index("Power Ballad"));
    EXPECT_EQ(index("Christian Gangsta Rap") + 1, index("Christian Rap"));
}

TEST(GenreTableTest, FindGenreIndexTakesTheFirstEntryOfTheNumber)
{
    const QList<GenreEntry> entries = GenrePickerEntries();
    EXPECT_EQ(FindGenreIndex(entries, 0), 0);
    EXPECT_EQ(entries[FindGenreIndex(entries, 17)].text, "Rock");
    EXPECT_EQ(FindGenreIndex(entries, 123), -1);
    EXPECT_EQ(FindGenreIndex(entries, 255), -1);
}
