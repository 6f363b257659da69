#include "Id3v1TestSupport.h"
#include "Id3v2TestSupport.h"
#include "TempFolder.h"

#include "tags/Id3v2TagSearch.h"
#include "tags/cMP3ID3v2.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace corvane;
using namespace corvane::test;

namespace {

QByteArray text(const QByteArray &value)
{
    return QByteArray(1, '\0') + value;
}

cMP3ID3v2 readFile(TempFolder &folder, const QByteArray &bytes)
{
    cMP3ID3v2 tag;
    tag.setMP3File(folder.writeFile("song.mp3", bytes));
    return tag;
}

} // namespace

TEST(cMP3ID3v2ReadTest, FindTagHeaderSearchesOverlappingChunksUntilTheAudioStarts)
{
    const auto search = [](const QByteArray &bytes) {
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        return id3v2::FindTagHeader(buffer).afterId3;
    };
    const auto withMarkers = [](int size, QList<QPair<int, QByteArray>> marks) {
        QByteArray bytes(size, 'x');
        for (const auto &[at, mark] : marks)
            bytes.replace(at, mark.size(), mark);
        return bytes;
    };
    // Chunks start at 0, 4093, 8186, ...: a marker over any border lies whole in the next.
    for (int at : {0, 100, 4093, 4094, 4095, 4096, 8185, 8187, 20000})
        EXPECT_EQ(search(withMarkers(30000, {{at, "ID3"}})), at + 3) << at;
    EXPECT_EQ(search(withMarkers(30000, {{10, "\xFF\xFB"}, {5000, "ID3"}})), -1);
    // A marker anywhere in the chunk wins over an audio start before it.
    EXPECT_EQ(search(withMarkers(30000, {{10, "\xFF\xFB"}, {4000, "ID3"}})), 4003);
    // An audio start across a border stops the search in the next chunk.
    EXPECT_EQ(search(withMarkers(30000, {{4095, "\xFF\xFB"}, {9000, "ID3"}})), -1);
    EXPECT_EQ(search(withMarkers(30000, {{4200, "\xFF\xFB"}, {4094, "ID3"}})), 4097);
    EXPECT_EQ(search("ID"), -1);
    EXPECT_EQ(search(""), -1);
}

TEST(cMP3ID3v2ReadTest, FramesFillTheStoreAndTheBoundProperties)
{
    TempFolder folder;
    const QByteArray frames =
        frame3("TIT2", text("Title")) + frame3("TPE1", text("Artist")) +
        frame3("TALB", text("Album")) + frame3("TYER", text("1999")) + frame3("TRCK", text("7/9")) +
        frame3("TENC", text("Enc")) + frame3("TCOP", text("Copy")) + frame3("TOPE", text("Orig")) +
        frame3("TCOM", text("Comp")) + frame3("PCNT", QByteArray("\0\0\0\x05", 4)) +
        frame3("WXXX", QByteArray("\0\0http://link/", 14)) + frame3("WOAF", "http://audio/") +
        frame3("WOAR", "http://artist/") + frame3("WCOM", "http://buy/") +
        frame3("USLT", QByteArray("\0eng\0Words", 10)) + frame3("TCON", text("(17)")) +
        frame3("COMM", QByteArray("\0eng\0First", 10)) +
        frame3("COMM", QByteArray("\0eng\0Second\0", 12)) + frame3("XYZW", "opaque");
    const cMP3ID3v2 tag = readFile(folder, id3Tag(3, frames, 100) + mpegAudio(3));

    EXPECT_TRUE(tag.HasID3v2Tag());
    EXPECT_EQ(tag.ID3v2TagVersion(), 3);
    EXPECT_EQ(tag.TagVersion(), 3);
    EXPECT_EQ(tag.Title(), "Title");
    EXPECT_EQ(tag.Artist(), "Artist");
    EXPECT_EQ(tag.Album(), "Album");
    EXPECT_EQ(tag.Year(), "1999");
    EXPECT_EQ(tag.Track(), "7/9");
    EXPECT_EQ(tag.EncodedBy(), "Enc");
    EXPECT_EQ(tag.Copyright(), "Copy");
    EXPECT_EQ(tag.OriginalArtist(), "Orig");
    EXPECT_EQ(tag.Composer(), "Comp");
    EXPECT_EQ(tag.PlayCounter(), "\x05");
    EXPECT_EQ(tag.LinkTo(), "http://link/");
    EXPECT_EQ(tag.AudioURL(), "http://audio/");
    EXPECT_EQ(tag.ArtistURL(), "http://artist/");
    EXPECT_EQ(tag.BuyURL(), "http://buy/");
    EXPECT_EQ(tag.Lyrics(), "Words");
    EXPECT_EQ(tag.Genre(), 17);
    EXPECT_EQ(tag.OtherGenreName(), "Rock");
    EXPECT_EQ(tag.Comment(), QStringLiteral(u"First\0\r\nSecond"));

    EXPECT_EQ(tag.FrameCount(), 18);
    EXPECT_EQ(tag.Frame(1), "TIT2");
    EXPECT_EQ(tag.Frame(18), "XYZW");
    EXPECT_EQ(tag.Frame(19), std::nullopt);
    EXPECT_EQ(tag.Frame(0), std::nullopt);
    EXPECT_EQ(tag.Frame("COMM"), "COMM");
    EXPECT_EQ(tag.Frame("NONE"), std::nullopt);
    EXPECT_EQ(tag.TagsInFrame("COMM"), 2);
    EXPECT_EQ(tag.FrameTags("COMM:1"), "First");
    EXPECT_EQ(tag.FrameTags("COMM:2"), "Second");
    EXPECT_EQ(tag.FrameTags("COMM:3"), std::nullopt);
    EXPECT_EQ(tag.FrameTags("XYZW:1"), "opaque");
}

TEST(cMP3ID3v2ReadTest, TagsWithoutReadableFramesLeaveThePropertiesReset)
{
    TempFolder folder;
    const struct
    {
        const char *what;
        QByteArray bytes;
        bool hasTag;
        quint8 version;
    } cases[] = {
        {"version 2",
         QByteArray("ID3\x02\0\0\0\0\0\x0A"
                    "TT2\0\0\x05\0Song",
                    20) +
             mpegAudio(1),
         true, 2},
        {"version 5", id3Tag(5, frame3("TIT2", text("Song"))) + mpegAudio(1), true, 5},
        {"version 1", id3Tag(1, frame3("TIT2", text("Song"))) + mpegAudio(1), true, 1},
        {"audio first", mpegAudio(12) + id3Tag(3, frame3("TIT2", text("Song"))), false, 0},
        {"empty", QByteArray(), false, 0},
        {"header cut short", QByteArray("ID3\x03\0", 5), true, 3},
    };
    for (const auto &c : cases) {
        const cMP3ID3v2 tag = readFile(folder, c.bytes);
        EXPECT_EQ(tag.HasID3v2Tag(), c.hasTag) << c.what;
        EXPECT_EQ(tag.ID3v2TagVersion(), c.version) << c.what;
        EXPECT_EQ(tag.FrameCount(), 0) << c.what;
        EXPECT_EQ(tag.Title(), "") << c.what;
        EXPECT_EQ(tag.Genre(), 255) << c.what;
    }

    cMP3ID3v2 missing = readFile(folder, id3Tag(3, frame3("TIT2", text("Song"))));
    missing.setMP3File(folder.filePath("absent.mp3"));
    EXPECT_FALSE(missing.HasID3v2Tag());
    EXPECT_EQ(missing.Title(), "");
    EXPECT_EQ(missing.FrameCount(), 0);
    EXPECT_TRUE(missing.ErrorDescription().contains("absent.mp3"));
    EXPECT_EQ(missing.readStatus().error(), missing.ErrorDescription());
    missing.setMP3FileForUpdate(folder.writeFile("present.mp3", mpegAudio(1)));
    EXPECT_TRUE(missing.readStatus().ok());
}

TEST(cMP3ID3v2ReadTest, ExtendedHeadersUnsynchronisationAndFootersAreUnderstood)
{
    TempFolder folder;
    // A frame longer than 127 bytes tells a synchsafe size from a plain one.
    const QByteArray longTitle(200, 'L');
    const QByteArray frames4 = frame(4, "TIT2", text(longTitle)) + frame(4, "TPE1", text("Artist"));
    const QByteArray extended4 = synchsafe32(6) + QByteArray("\x01\0", 2);
    QByteArray footer4 = id3Tag(4, extended4 + frames4, 0, 0x50).left(10);
    footer4.replace(0, 3, "3DI");

    QByteArray unsyncedBody = frame3("TIT2", QByteArray("\0\xFF\xE9t\xC3\xA9", 6));
    unsyncedBody.replace(QByteArray("\xFF", 1), QByteArray("\xFF\x00", 2));
    unsyncedBody = QByteArray("\0\0\0\x06", 4) + QByteArray(6, '\0') + unsyncedBody;

    const QByteArray perFrame4 =
        frame(4, "TIT2", QByteArray("\0\xFF\x00\xE9", 4), QByteArray("\0\x02", 2));
    const struct
    {
        const char *what;
        QByteArray bytes;
        QString title;
        QString artist;
    } cases[] = {
        {"v2.4 extended header and footer", id3Tag(4, extended4 + frames4, 0, 0x50) + footer4,
         longTitle, "Artist"},
        {"v2.3 extended header, whole tag unsynchronised", id3Tag(3, unsyncedBody, 0, '\xC0'),
         QString::fromLatin1("\xFF\xE9t\xC3\xA9"), ""},
        {"v2.4 frame unsynchronised", id3Tag(4, perFrame4), QString::fromLatin1("\xFF\xE9"), ""},
        {"v2.4 unsynchronised by the tag's flag only",
         id3Tag(4, frame(4, "TIT2", QByteArray("\0\xFF\x00\xE9", 4)), 0, '\x80'),
         QString::fromLatin1("\xFF\xE9"), ""},
        {"v2.4 data length indicator",
         id3Tag(4, frame(4, "TIT2", synchsafe32(3) + text("Hi"), QByteArray("\0\x01", 2))), "Hi",
         ""},
    };
    for (const auto &c : cases) {
        const cMP3ID3v2 tag = readFile(folder, c.bytes + mpegAudio(2));
        EXPECT_EQ(tag.Title(), c.title) << c.what;
        EXPECT_EQ(tag.Artist(), c.artist) << c.what;
    }
}

TEST(cMP3ID3v2ReadTest, AFrameRunningPastTheTagEndsTheRead)
{
    TempFolder folder;
    QByteArray damaged = frame3("TALB", text("Overlong"));
    damaged.replace(4, 4, bigEndian32(500));
    const cMP3ID3v2 tag =
        readFile(folder, id3Tag(3, frame3("TIT2", text("Kept")) + damaged) + mpegAudio(2));
    EXPECT_EQ(tag.Title(), "Kept");
    EXPECT_EQ(tag.Album(), "");
    EXPECT_EQ(tag.FrameIds(), QStringList{"TIT2"});
}

TEST(cMP3ID3v2ReadTest, FrameStoreKeepsIdentifiersTagsAndCountsTogether)
{
    cMP3ID3v2 tag;
    tag.AddTag("TXXX", "a");
    tag.AddTag("TIT2", "t");
    tag.AddTag("TXXX", "b");
    tag.AddTag("TXXX", "c");
    EXPECT_EQ(tag.FrameIds(), (QStringList{"TXXX", "TIT2"}));
    EXPECT_EQ(tag.TagsInFrame("TXXX"), 3);

    ASSERT_TRUE(tag.RemoveTag("TXXX", 2).ok());
    EXPECT_EQ(tag.TagsInFrame("TXXX"), 2);
    EXPECT_EQ(tag.FrameTags("TXXX:1"), "a");
    EXPECT_EQ(tag.FrameTags("TXXX:2"), "c");
    EXPECT_EQ(tag.FrameTags("TIT2:1"), "t");

    const Status missingTag = tag.RemoveTag("TXXX", 3);
    EXPECT_FALSE(missingTag.ok());
    EXPECT_TRUE(missingTag.error().contains("TXXX:3"));
    EXPECT_FALSE(tag.RemoveTag("NONE", 1).ok());

    // The last tag goes, the identifier stays.
    ASSERT_TRUE(tag.RemoveTag("TIT2", 1).ok());
    EXPECT_EQ(tag.TagsInFrame("TIT2"), 0);
    EXPECT_EQ(tag.FrameCount(), 2);

    ASSERT_TRUE(tag.RemoveFrame("TXXX").ok());
    EXPECT_EQ(tag.FrameIds(), QStringList{"TIT2"});
    EXPECT_EQ(tag.TagsInFrame("TXXX"), 0);
    EXPECT_FALSE(tag.RemoveFrame("TXXX").ok());
    EXPECT_EQ(tag.FrameTags("TIT2:1"), std::nullopt);
}

TEST(cMP3ID3v2ReadTest, FramesAfterARemovedOneAreStillFoundByTheirKeys)
{
    TempFolder folder;
    cMP3ID3v2 tag =
        readFile(folder, id3Tag(3, frame3("TIT2", text("t")) + frame3("TPE1", text("a")) +
                                       frame3("TALB", text("b"))));
    ASSERT_TRUE(tag.RemoveFrame("TIT2").ok());
    EXPECT_EQ(tag.FrameIds(), (QStringList{"TPE1", "TALB"}));
    EXPECT_EQ(tag.FrameTags("TPE1:1"), "a");
    EXPECT_EQ(tag.FrameTags("TALB:1"), "b");
    EXPECT_EQ(tag.Frame(2), "TALB");

    tag.setArtist("x");
    EXPECT_EQ(tag.FrameIds(), (QStringList{"TALB", "TPE1"}));
    EXPECT_EQ(tag.FrameTags("TALB:1"), "b");
    EXPECT_EQ(tag.FrameTags("TPE1:1"), "x");
}

TEST(cMP3ID3v2ReadTest, PropertyLetsRewriteTheirFrameAtTheEnd)
{
    TempFolder folder;
    cMP3ID3v2 tag =
        readFile(folder, id3Tag(3, frame3("TIT2", text("Old")) + frame3("TCON", text("Rock")) +
                                       frame3("COMM", QByteArray("\0eng\0A", 6)) +
                                       frame3("COMM", QByteArray("\0eng\0B", 6)) +
                                       frame3("TALB", text("Album"))));
    EXPECT_EQ(tag.Genre(), 255);
    EXPECT_EQ(tag.OtherGenreName(), "Rock");

    tag.setTitle("New");
    tag.setGenre(13);
    tag.setComment("Only");
    EXPECT_EQ(tag.FrameIds(), (QStringList{"TALB", "TIT2", "TCON", "COMM"}));
    EXPECT_EQ(tag.Title(), "New");
    EXPECT_EQ(tag.FrameTags("TIT2:1"), "New");
    EXPECT_EQ(tag.FrameTags("TCON:1"), "(13)Rock");
    EXPECT_EQ(tag.TagsInFrame("COMM"), 1);
    EXPECT_EQ(tag.FrameTags("COMM:1"), QStringLiteral(u"\0nt\0Only"));

    tag.setOtherGenreName("Hard");
    EXPECT_EQ(tag.FrameTags("TCON:1"), "(13)Hard");
    tag.setLinkTo("http://x/");
    EXPECT_EQ(tag.FrameTags("WXXX:1"), QStringLiteral(u"\0http://x/"));
    tag.setLyrics("La");
    EXPECT_EQ(tag.FrameTags("USLT:1"), QStringLiteral(u"\0nt\0La"));
    EXPECT_EQ(tag.GenreName(17), "Rock");
    EXPECT_EQ(tag.GenreName(200), "");
}
