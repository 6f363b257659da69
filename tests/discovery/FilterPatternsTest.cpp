#include "discovery/FilterPatterns.h"

#include <gtest/gtest.h>

using namespace corvane;

TEST(FilterPatterns, AllFilterTexts)
{
    for (const char *text : {"*.*", "", "   ", "  *.*  "})
        EXPECT_TRUE(FilterIsAll(QString::fromUtf8(text))) << text;
    for (const char *text : {"*", "*.mp3", "*.*;*.mp3", "\t"})
        EXPECT_FALSE(FilterIsAll(QString::fromUtf8(text))) << text;
}

TEST(FilterPatterns, SplitsAtSemicolonsFirstThenCommas)
{
    struct Case
    {
        QString text;
        QStringList patterns;
    };
    const Case cases[] = {
        {"*.mp3", {"*.mp3"}},
        {"*.mp3;*.wav", {"*.mp3", "*.wav"}},
        {"*.mp3; *.wav", {"*.mp3", " *.wav"}},
        {"*.mp3,*.wav", {"*.mp3", "*.wav"}},
        {"*.mp3;*.wav,*.ogg", {"*.mp3", "*.wav,*.ogg"}},
        {"*.mp3;", {"*.mp3", ""}},
        {";;", {"", "", ""}},
        {" a b ", {" a b "}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SplitFilterPatterns(c.text), c.patterns) << c.text.toStdString();
}

TEST(FilterPatterns, DosWildcardsThroughTheFilterText)
{
    struct Case
    {
        const char *filter;
        const char *name;
        bool listed;
    };
    const Case cases[] = {
        {"*.mp3", "song.mp3", true},
        {"*.mp3", "song.MP3", true},
        {"*.MP3", "song.mp3", true},
        {"*.mp3", "song.mp3.bak", false},
        {"*.mp3", "mp3", false},
        {"*.mp3; *.wav", "a.wav", true}, // the blank after ";" is ignored
        {"*.mp3;   *.wav", "a.mp3", true},
        {"*.mp3 ;*.wav", "a.mp3", false}, // trailing blanks are part of the pattern
        {"*.mp3,*.wav", "b.wav", true},
        {"*.mp3;", "a.txt", false}, // the empty last pattern matches nothing
        {"a?c.txt", "abc.txt", true},
        {"a?c.txt", "ac.txt", false},
        {"a?c.txt", "abbc.txt", false},
        {"a*", "a", true},
        {"a*", "ba", false},
        {"*a*b*", "xxaxxbxx", true},
        {"*a*b*", "xxbxxaxx", false},
        {"*.tar.*", "x.tar.gz", true},
        {"*.*;*.mp3", "README", true}, // "*.*" in a list still matches every name
        {" *.*;x", "README", true},
        {"*.", "README", false},
        {"*.", "dot.", true},
        {"*", "anything.at.all", true},
        {"??", "ab", true},
        {"??", "a", false},
        {"?", "\xc3\xa9", true},         // one character, two bytes
        {"?", "\xf0\x9f\x8e\xb5", true}, // one character outside the basic plane
        {"*.\xc3\x89T\xc3\x89", "a.\xc3\xa9t\xc3\xa9", true}, // case ignored beyond ASCII
        {"[ab].txt", "a.txt", false},                         // brackets are ordinary characters
        {"[ab].txt", "[ab].TXT", true},
        {"********************************a", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", false},
    };
    for (const Case &c : cases) {
        const QString filter = QString::fromUtf8(c.filter);
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(FilterPatternList(filter).matches(name), c.listed) << c.filter << " / " << c.name;
        EXPECT_EQ(MatchesAnyPattern(name, SplitFilterPatterns(filter)), c.listed)
            << c.filter << " / " << c.name;
    }
}

TEST(FilterPatterns, EmptyPatternListMatchesNothing)
{
    EXPECT_FALSE(MatchesAnyPattern("a.mp3", {}));
    EXPECT_TRUE(FilterPatternList("").matches("a.mp3"));
}
