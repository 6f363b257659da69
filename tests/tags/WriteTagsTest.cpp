#include "tags/WriteTags.h"

#include "Id3v1TestSupport.h"
#include "Id3v2TestSupport.h"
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

TEST(WriteTagsTest, Id3v2KeepsOtherFramesFirstThenTheSixInLetOrder)
{
    TempFolder dir;
    const QByteArray picture = frame3("APIC", QByteArray("\0image/png\0\x03\0", 13) + "PNGDATA");
    const QByteArray tag = id3Tag(3,
                                  frame3("TIT2", QByteArray("\0Old", 4)) +
                                      frame3("TRCK", QByteArray("\0"
                                                                "5",
                                                                2)) +
                                      picture + frame3("COMM", QByteArray("\0eng\0old", 8)),
                                  16);
    const QByteArray original = tag + kAudio;
    const QString path = dir.writeFile("a.mp3", original);
    EXPECT_EQ(WriteTags(path, "ID3V2", "Artist", "2001", 13, "Title", "Album", "Comment"), "");

    const QByteArray bytes = dir.readFile("a.mp3");
    EXPECT_TRUE(bytes.endsWith(kAudio));
    EXPECT_TRUE(bytes.contains(picture)) << "a frame the write does not set stays byte for byte";
    qsizetype last = -1;
    for (const char *id : {"TRCK", "APIC", "TPE1", "TYER", "TCON", "TIT2", "TALB", "COMM"}) {
        const qsizetype at = bytes.indexOf(id);
        EXPECT_GT(at, last) << id;
        last = at;
    }
    EXPECT_EQ(bytes.count("COMM"), 1);

    TagLib::MPEG::File file(QFile::encodeName(path).constData(), false);
    ASSERT_TRUE(file.isValid());
    TagLib::ID3v2::Tag *v2 = file.ID3v2Tag();
    ASSERT_NE(v2, nullptr);
    EXPECT_EQ(fromTagLib(v2->artist()), "Artist");
    EXPECT_EQ(v2->year(), 2001u);
    EXPECT_EQ(fromTagLib(v2->title()), "Title");
    EXPECT_EQ(fromTagLib(v2->album()), "Album");
    EXPECT_EQ(fromTagLib(v2->comment()), "Comment");
    EXPECT_EQ(v2->track(), 5u);
    EXPECT_EQ(fromTagLib(v2->genre()), "Pop");
}

TEST(WriteTagsTest, Id3v2GenreOutOfRangeWritesNothing)
{
    TempFolder dir;
    const QByteArray original = id3Tag(3, frame3("TIT2", QByteArray("\0Old", 4)), 16) + kAudio;
    const QString path = dir.writeFile("a.mp3", original);
    EXPECT_TRUE(WriteTags(path, "ID3V2", "a", "b", 300, "c", "d", "e").contains("300"));
    EXPECT_EQ(dir.readFile("a.mp3"), original);
    EXPECT_EQ(filesIn(dir.path()), QStringList{"a.mp3"});
}
