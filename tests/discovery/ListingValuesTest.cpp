#include "discovery/ListingValues.h"
#include "discovery/FoundExtensions.h"

#include <gtest/gtest.h>

using namespace corvane;

TEST(ListingValues, ExtensionIsTheTextAfterTheLastDot)
{
    const std::pair<const char *, const char *> cases[] = {
        {"a.b.mp3", "mp3"}, {"song.MP3", "MP3"},   {"README", ""},
        {"name.", ""},      {".hidden", "hidden"}, {"a. b", " b"},
    };
    for (const auto &[name, extension] : cases)
        EXPECT_EQ(GetExtension(name), QString(extension)) << name;
}

TEST(ListingValues, RoundUpAndSizeTexts)
{
    EXPECT_EQ(RoundUpKB(0.0), 0);
    EXPECT_EQ(RoundUpKB(0.001), 1);
    EXPECT_EQ(RoundUpKB(2.0), 2);
    EXPECT_EQ(RoundUpKB(2.5), 3);

    const SizeText text(QLocale::c());
    const std::pair<qint64, const char *> sizes[] = {
        {0, "0 KB"},    {1, "1 KB"},           {1024, "1 KB"},
        {1025, "2 KB"}, {1048576, "1,024 KB"}, {5LL << 40, "5,368,709,120 KB"},
    };
    for (const auto &[bytes, shown] : sizes) {
        const qint64 kb = SizeText::kilobytes(bytes);
        EXPECT_EQ(text.display(kb), QString(shown)) << bytes;
        EXPECT_EQ(SizeText::key(kb).toLongLong(), kb) << "the grid sorts by the plain number";
    }
    EXPECT_EQ(SizeText(QLocale(QLocale::German)).display(1024), QString("1.024 KB"));
}

TEST(ListingValues, FoundExtensionsKeepTheFirstSpellingInOrder)
{
    FoundExtensions found;
    for (const char *extension : {"MP3", "txt", "mp3", "", "   ", "Mp3", "TXT", "ogg", " ogg "})
        found.AddFoundExtension(extension);
    EXPECT_EQ(found.extensions(), (QStringList{"MP3", "txt", "ogg", " ogg "}));
    EXPECT_EQ(found.filterList(), (QStringList{"*.*", "*.MP3", "*.txt", "*.ogg", "*. ogg "}));
    EXPECT_EQ(FoundExtensions().filterList(), QStringList{"*.*"});
}
