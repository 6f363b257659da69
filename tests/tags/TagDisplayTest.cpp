#include "discovery/TagDisplay.h"

#include "Id3v1TestSupport.h"
#include "Id3v2TestSupport.h"
#include "TempFolder.h"
#include "discovery/FileGrid.h"
#include "tags/GenreTable.h"
#include "tags/cMP3ID3v1.h"
#include "tags/cMP3ID3v2.h"

#include <gtest/gtest.h>

using namespace corvane;
using namespace corvane::test;

namespace {

const QByteArray kAudio = mpegAudio(1);

QByteArray text(const QByteArray &value)
{
    return QByteArray(1, '\0') + value;
}

class TagDisplayTest : public ::testing::Test
{
protected:
    int addRow(const QString &name, const QByteArray &bytes)
    {
        folder.writeFile(name, bytes);
        GridRow row;
        row.fileName = name;
        const qsizetype dot = name.lastIndexOf('.');
        row.extension = dot >= 0 ? name.mid(dot + 1) : QString();
        row.location = folder.path().chopped(1);
        grid.appendRow(row);
        return grid.rows();
    }

    TempFolder folder;
    FileGrid grid;
    cMP3ID3v1 id3v1;
    cMP3ID3v2 id3v2;
};

} // namespace

TEST_F(TagDisplayTest, ShowsTheChosenTagAsReadUpToTheFirstNul)
{
    Id3v1Fields v1;
    v1.artist = "Abba"; // NUL padded
    v1.title = "Wxyz" + QByteArray(26, ' ');
    v1.album = "Best";
    v1.year = "1976";
    v1.comment = " note";
    v1.genre = 17;
    const QByteArray v2 =
        id3Tag(3, frame3("TPE1", text("V2 Artist")) + frame3("TIT2", text("V2 Title  ")) +
                      frame3("TCON", text("(0)")) + frame3("COMM", QByteArray("\0eng\0first", 10)) +
                      frame3("COMM", QByteArray("\0eng\0second", 11)));
    const int r = addRow("song.Mp3", v2 + kAudio + id3v1Bytes(v1));
    ASSERT_TRUE(loadCurrentTags(grid, r, id3v1, id3v2));

    const std::optional<TagFieldValues> one = ShowCurrentTags(grid, r, false, id3v1, id3v2);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->artist, "Abba");
    EXPECT_EQ(one->title, "Wxyz" + QString(26, ' ')); // spaces are shown, not trimmed
    EXPECT_EQ(one->album, "Best");
    EXPECT_EQ(one->year, "1976");
    EXPECT_EQ(one->comments, " note");
    EXPECT_EQ(one->genreIndex, FindGenreIndex(GenrePickerEntries(), 17));
    EXPECT_EQ(GenrePickerEntries()[one->genreIndex].text, "Rock");

    // The option switch shows the other object without reading the file again.
    folder.writeFile("song.Mp3", kAudio);
    const std::optional<TagFieldValues> two = ShowCurrentTags(grid, r, true, id3v1, id3v2);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->artist, "V2 Artist");
    EXPECT_EQ(two->title, "V2 Title  ");
    EXPECT_EQ(two->comments, "first");
    EXPECT_EQ(two->genreIndex, 0) << "genre 0 is the empty entry, not Blues";
}

// Taggers write a genre as "(17)", as its name alone or as its number alone: each shows Rock.
// A name outside the table is shown as it stands.
TEST_F(TagDisplayTest, AGenreWrittenAsANameOrANumberShowsItsEntry)
{
    const struct
    {
        QByteArray tcon;
        QString shown; // the picker entry's text; empty: no entry chosen
        QString name;  // the tag's own name shown instead
    } cases[] = {{"(17)", "Rock", ""},         {"Rock", "Rock", ""},     {"rock", "Rock", ""},
                 {"17", "Rock", ""},           {"(17)Hard", "Rock", ""}, {"Hip Hop", "Hip Hop", ""},
                 {"My Genre", "", "My Genre"}, {" Mine ", "", "Mine"},   {"(200)", "", ""}};
    for (const auto &c : cases) {
        const int r = addRow("song.mp3", id3Tag(3, frame3("TCON", text(c.tcon))) + kAudio);
        cMP3ID3v1 v1;
        cMP3ID3v2 v2;
        ASSERT_TRUE(loadCurrentTags(grid, r, v1, v2));
        const std::optional<TagFieldValues> shown = ShowCurrentTags(grid, r, true, v1, v2);
        ASSERT_TRUE(shown);
        const QString entry =
            shown->genreIndex > 0 ? GenrePickerEntries()[shown->genreIndex].text : QString();
        EXPECT_EQ(entry, c.shown) << c.tcon.toStdString();
        EXPECT_EQ(shown->genreName, c.name) << c.tcon.toStdString();
        EXPECT_EQ(shown->hint, "");
    }
}

// A tag of a version the reader cannot read shows empty fields, so they say why.
TEST_F(TagDisplayTest, AnUnreadableTagVersionGivesAHint)
{
    const QByteArray v22 =
        QByteArray("ID3\x02\0\0", 6) + synchsafe32(10) + QByteArray("TT2\0\0\x04\0Old");
    const int r = addRow("old.mp3", v22 + kAudio);
    ASSERT_TRUE(loadCurrentTags(grid, r, id3v1, id3v2));
    const std::optional<TagFieldValues> v2 = ShowCurrentTags(grid, r, true, id3v1, id3v2);
    ASSERT_TRUE(v2);
    EXPECT_EQ(v2->title, "");
    EXPECT_EQ(v2->hint, "ID3v2.2 tags cannot be read or written.");
    EXPECT_EQ(ShowCurrentTags(grid, r, false, id3v1, id3v2)->hint, "") << "ID3v1 reads as ever";
}

TEST_F(TagDisplayTest, AnUntaggedFileKeepsThePickerAndOtherRowsShowNothing)
{
    const int untagged = addRow("plain.mp3", kAudio);
    const int text = addRow("notes.txt", "text");
    ASSERT_TRUE(loadCurrentTags(grid, untagged, id3v1, id3v2));
    for (bool v2 : {false, true}) {
        const std::optional<TagFieldValues> shown =
            ShowCurrentTags(grid, untagged, v2, id3v1, id3v2);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->genreIndex, -1) << "genre 255 keeps the picker's selection";
        EXPECT_EQ(shown->title, "");
    }
    for (int r : {text, 0, 3}) {
        EXPECT_FALSE(ShowCurrentTags(grid, r, false, id3v1, id3v2)) << r;
        EXPECT_FALSE(loadCurrentTags(grid, r, id3v1, id3v2)) << r;
    }
    EXPECT_EQ(id3v1.MP3File(), folder.filePath("plain.mp3")) << "a non-MP3 row reads nothing";
    EXPECT_EQ(ClearTagFields(), (TagFieldValues{{}, {}, {}, {}, 0, {}, {}, {}, {}}));
}

TEST_F(TagDisplayTest, RefreshRulesOfTheThreeCallers)
{
    const int mp3 = addRow("a.mp3", kAudio);
    const int other = addRow("b.txt", "text");
    struct Case
    {
        const char *name;
        TagRefresh refresh;
        TagRefresh expected;
    };
    const Case cases[] = {
        {"row change, MP3", refreshOnCurrentRowChanged(grid, mp3), {true, true}},
        {"row change, other", refreshOnCurrentRowChanged(grid, other), {true, false}},
        {"row change, none", refreshOnCurrentRowChanged(grid, 0), {true, false}},
        {"tab, MP3", refreshOnTagTabSelected(grid, mp3), {false, true}},
        {"tab, other", refreshOnTagTabSelected(grid, other), {false, false}},
        // A listing always clears: the fields showed a row that is gone.
        {"folder, tag tab, MP3", refreshOnFolderListed(grid, mp3, true), {true, true}},
        {"folder, tag tab, other", refreshOnFolderListed(grid, other, true), {true, false}},
        {"folder, tag tab, no row", refreshOnFolderListed(grid, 0, true), {true, false}},
        {"folder, other tab", refreshOnFolderListed(grid, mp3, false), {true, false}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.refresh.clear, c.expected.clear) << c.name;
        EXPECT_EQ(c.refresh.load, c.expected.load) << c.name;
    }
}
