#include "tags/WriteTags.h"

#include "Id3v1TestSupport.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace corvane;
using namespace corvane::test;

namespace {

const QByteArray kAudio = mpegAudio(2);

QByteArray taggedFile()
{
    Id3v1Fields f;
    f.title = "Old Title";
    f.artist = "Old Artist";
    f.album = "Old Album";
    f.year = "1980";
    f.comment = "old";
    f.track = 9;
    f.genre = 17;
    return kAudio + id3v1Bytes(f);
}

} // namespace

TEST(WriteTagsTest, Id3v1WritesEveryValueAndKeepsTheTrack)
{
    TempFolder dir;
    const QString path = dir.writeFile("a.mp3", taggedFile());
    EXPECT_EQ(WriteTags(path, "ID3V1", "Artist", "2001", 13, "Title", "Album", "Comment"), "");

    const QByteArray bytes = dir.readFile("a.mp3");
    EXPECT_EQ(bytes.left(kAudio.size()), kAudio);
    const TagLibId3v1 check = readWithTagLib(path);
    EXPECT_TRUE(check.valid);
    EXPECT_EQ(check.artist, "Artist");
    EXPECT_EQ(check.year, 2001u);
    EXPECT_EQ(check.genre, 13u);
    EXPECT_EQ(check.title, "Title");
    EXPECT_EQ(check.album, "Album");
    EXPECT_EQ(check.comment, "Comment");
    EXPECT_EQ(check.track, 9u);

    EXPECT_EQ(WriteTags(path, "ID3V1", "", "", 255, "", "", ""), "");
    EXPECT_EQ(dir.readFile("a.mp3").back(), '\xFF');
}

TEST(WriteTagsTest, EmptyValuesWriteSpacesAndGenreZero)
{
    TempFolder dir;
    const QString path = dir.writeFile("a.mp3", taggedFile());
    EXPECT_EQ(WriteTags(path, "ID3V1", "", "", 0, "", "", ""), "");
    const QByteArray tag = dir.readFile("a.mp3").right(128);
    EXPECT_EQ(tag, "TAG" + QByteArray(122, ' ') + QByteArray("\0\x09\0", 3));
}

TEST(WriteTagsTest, FailuresReturnTheirDescriptionAndWriteNothing)
{
    TempFolder dir;
    struct Case
    {
        const char *name;
        QByteArray bytes;
        int genre;
        const char *expected; // part of the error text
    };
    const Case cases[] = {
        {"genre above a byte", taggedFile(), 256, "256"},
        {"negative genre", taggedFile(), -1, "-1"},
        {"file no longer than a tag", QByteArray(100, 'a'), 0, "is not a valid MP3 file."},
        {"empty file", QByteArray(), 0, "is not a valid MP3 file."},
    };
    for (const Case &c : cases) {
        const QString path = dir.writeFile("f.mp3", c.bytes);
        const QString error = WriteTags(path, "ID3V1", "a", "b", c.genre, "c", "d", "e");
        EXPECT_TRUE(error.contains(c.expected)) << c.name << ": " << error.toStdString();
        EXPECT_EQ(dir.readFile("f.mp3"), c.bytes) << c.name;
    }

    const QString missing = dir.filePath("missing.mp3");
    EXPECT_TRUE(WriteTags(missing, "ID3V1", "a", "b", 1, "c", "d", "e").contains(missing));
    EXPECT_FALSE(QFile::exists(missing));
}

TEST(WriteTagsTest, AnUnknownVersionWritesNothing)
{
    TempFolder dir;
    const QString path = dir.writeFile("a.mp3", taggedFile());
    EXPECT_EQ(WriteTags(path, "id3v1", "a", "b", 1, "c", "d", "e"), "");
    EXPECT_EQ(dir.readFile("a.mp3"), taggedFile());
}
