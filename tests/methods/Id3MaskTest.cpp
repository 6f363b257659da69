#include "engine/methods/Id3MaskMethod.h"

#include "MethodFixture.h"
#include "TempFolder.h"

#include <QByteArray>

using namespace corvane;
using namespace corvane::test;

namespace {

QByteArray padded(const QByteArray &value, int width, char pad)
{
    return value + QByteArray(width - value.size(), pad);
}

struct V1
{
    QByteArray title, artist, album, year, comment;
    char genre = 0;
    char track = 0; // 0: the older layout without a track
};

// Title, artist and album come padded as the test gives them; year and comment NUL-padded.
QByteArray id3v1(const V1 &f)
{
    return "TAG" + padded(f.title, 30, '\0') + padded(f.artist, 30, '\0') +
           padded(f.album, 30, '\0') + padded(f.year, 4, '\0') + padded(f.comment, 28, '\0') +
           '\0' + f.track + f.genre;
}

QByteArray frame(const char *id, const QByteArray &payload)
{
    QByteArray bytes(id, 4);
    const auto size = static_cast<quint32>(payload.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>((size >> shift) & 0xFF);
    return bytes + QByteArray(2, '\0') + payload;
}

// A version 2.3 tag of the given frames followed by some padding.
QByteArray id3v2(const QByteArray &frames)
{
    const QByteArray body = frames + QByteArray(64, '\0');
    const auto size = static_cast<quint32>(body.size());
    QByteArray header("ID3\x03\0\0", 6);
    for (int shift = 21; shift >= 0; shift -= 7)
        header += static_cast<char>((size >> shift) & 0x7F);
    return header + body;
}

QByteArray text(const QByteArray &value)
{
    return '\0' + value;
}

const QByteArray kAudio = QByteArray("\xFF\xFB\x90\x64", 4) + QByteArray(413, '\x11');

class Id3MaskTest : public MethodFixture
{
protected:
    // One checked MP3 row per file; its new name after the mask is applied.
    QString nameFor(const QByteArray &file, const QString &mask)
    {
        dir.writeFile("song.mp3", file);
        setRows({{"song.mp3", true, dir.path()}});
        EXPECT_TRUE(ran(GenerateId3MaskNames(context, mask))) << errorText.toStdString();
        return records.Count() == 1 ? records.Item(1).NewFile : QString("<no record>");
    }

    TempFolder dir;
};

} // namespace

TEST_F(Id3MaskTest, Id3v1TokensTrimBlanksBeforeNulsAreRemoved)
{
    V1 f;
    f.artist = "Abcd";
    f.title = padded("Wxyz", 30, ' ');
    f.album = "Al  ";
    f.year = "1999";
    f.comment = "  note";
    f.genre = 17;
    const QByteArray file = kAudio + id3v1(f);

    struct Case
    {
        const char *mask;
        const char *expected;
    };
    const Case cases[] = {
        {"<ID3V1!Artist> - <ID3V1!Title>.mp3", "Abcd - Wxyz.mp3"},
        {"<ID3V1!Artist> - <ID3V1!Title>", "Abcd - Wxyz"},
        {"[<ID3V1!Album>]", "[Al  ]"},
        {"<ID3V1!Year> <ID3V1!Genre> <ID3V1!Comment>", "1999 17 note"},
        {"<id3v1!artist> <ID3V1!Artist>", "<id3v1!artist> Abcd"},
        {"<ID3V1!Artist><ID3V1!Artist>", "AbcdAbcd"},
        {"  <ID3V1!Artist>  ", "  Abcd  "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(nameFor(file, c.mask), c.expected) << c.mask;
}

TEST_F(Id3MaskTest, Id3v2TokensAndTheUntrimmedComment)
{
    const QByteArray tag =
        id3v2(frame("TPE1", text(" Artist ")) + frame("TALB", text("Album")) +
              frame("TIT2", text("Title")) + frame("TYER", text("2004")) +
              frame("TCON", text("(13)")) + frame("COMM", QByteArray("\0eng\0", 5) + "  spaced "));
    V1 f;
    f.comment = "  spaced ";
    const QByteArray file = tag + kAudio + id3v1(f);

    EXPECT_EQ(
        nameFor(file, "<ID3V2!Artist>|<ID3V2!Album>|<ID3V2!Title>|<ID3V2!Year>|<ID3V2!Genre>"),
        "Artist|Album|Title|2004|13");
    EXPECT_EQ(nameFor(file, "[<ID3V2!Comment>][<ID3V1!Comment>]"), "[  spaced ][spaced ]");
}

// The fallback tokens take the ID3v2 field where the file has it and the ID3v1 field otherwise,
// so one mask names a folder of mixed tags.
TEST_F(Id3MaskTest, FallbackTokensTakeTheId3v2FieldElseTheId3v1One)
{
    V1 f;
    f.artist = "V1 Artist";
    f.title = "V1 Title";
    f.album = "V1 Album";
    f.genre = 17;
    f.track = 4;
    const QByteArray v2 = id3v2(frame("TPE1", text("V2 Artist")) + frame("TIT2", text("V2 Title")) +
                                frame("TRCK", text("7/9")));
    const QString mask = "<ID3!Track> <ID3!Artist> - <ID3!Title> [<ID3!Album>] <ID3!Genre>";
    const struct
    {
        const char *what;
        QByteArray file;
        const char *expected;
    } cases[] = {
        {"both tags", v2 + kAudio + id3v1(f), "07 V2 Artist - V2 Title [V1 Album] 17"},
        {"ID3v1 alone", kAudio + id3v1(f), "04 V1 Artist - V1 Title [V1 Album] 17"},
        {"ID3v2 alone", v2 + kAudio, "07 V2 Artist - V2 Title [] 255"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(nameFor(c.file, mask), c.expected) << c.what;
}

// Track numbers come with at least two digits, so the names sort in track order.
TEST_F(Id3MaskTest, TrackTokensGiveTheNumberWithAtLeastTwoDigits)
{
    struct Case
    {
        char v1Track;
        const char *v2Track; // nullptr: no TRCK frame
        const char *expected;
    };
    const Case cases[] = {
        {7, "3/12", "07|03"},
        {12, "12", "12|12"},
        {0, " 5 ", "|05"},
        {0, "0042/99", "|0042"},
        {1, "A-side", "01|"},
        // No track at all: the name would be a separator alone, so the file keeps its name.
        {0, nullptr, "song.mp3"},
    };
    for (const Case &c : cases) {
        V1 f;
        f.track = c.v1Track;
        const QByteArray tag = c.v2Track ? id3v2(frame("TRCK", text(c.v2Track))) : QByteArray();
        EXPECT_EQ(nameFor(tag + kAudio + id3v1(f), "<ID3V1!Track>|<ID3V2!Track>"), c.expected)
            << (c.v2Track ? c.v2Track : "none");
    }
}

TEST_F(Id3MaskTest, UntaggedOrUnreadableFilesLeaveGapsAndGenre255)
{
    const char *mask = "<ID3V1!Artist>-<ID3V2!Title>-<ID3V1!Genre>-<ID3V2!Genre>.mp3";
    EXPECT_EQ(nameFor(kAudio, mask), "--255-255.mp3");

    setRows({{"missing.mp3", true, dir.path()}});
    ASSERT_TRUE(ran(GenerateId3MaskNames(context, mask)));
    EXPECT_EQ(newNames(), QStringList{"--255-255.mp3"});
}

TEST_F(Id3MaskTest, AValueHoldingALaterTokenIsReplacedAgain)
{
    V1 f;
    f.artist = "<ID3V1!Title>";
    f.title = "T";
    EXPECT_EQ(nameFor(kAudio + id3v1(f), "<ID3V1!Artist>"), "T");

    f.artist = "A";
    f.title = "<ID3V1!Artist>";
    EXPECT_EQ(nameFor(kAudio + id3v1(f), "<ID3V1!Title>"), "<ID3V1!Artist>")
        << "an earlier token is not replaced again";
}

TEST_F(Id3MaskTest, OnlyCheckedRowsAreNamedAndOnlyMp3RowsFromTheirTags)
{
    V1 f;
    f.title = "Tagged";
    dir.writeFile("a.Mp3", kAudio + id3v1(f));
    dir.writeFile("b.mp3", kAudio + id3v1(f));
    dir.writeFile("c.txt", kAudio + id3v1(f));
    dir.writeFile("d.mp3", kAudio + id3v1(f));
    setRows({{"a.Mp3", true, dir.path()},
             {"b.mp3", false, dir.path()},
             {"c.txt", true, dir.path()},
             {"d.mp3", true, dir.path(), QString()}});

    ASSERT_TRUE(ran(GenerateId3MaskNames(context, "<ID3V1!Title>.mp3")));
    EXPECT_EQ(newNames(), (QStringList{"Tagged.mp3", "c.txt", "d.mp3"}));
    EXPECT_EQ(recordRows(), (QList<int>{1, 3, 4}));
    EXPECT_EQ(errorText, "");
}

TEST_F(Id3MaskTest, ABlankMaskIsRefusedWithoutTouchingTheRecords)
{
    setRows({{"a.mp3"}});
    for (const char *mask : {"", "   "}) {
        seedEarlierRun();
        EXPECT_FALSE(ran(GenerateId3MaskNames(context, mask)));
        EXPECT_EQ(errorText, "ID3 Mask String must be entered.");
        EXPECT_EQ(records.Count(), 1);
        EXPECT_EQ(records.Item(1).RowLocation, 7);
    }
}

// A file whose tags give the mask nothing, or a name of separators alone, keeps its name by
// default and says what it lacks; "Stop" ends the run at that file instead.
TEST_F(Id3MaskTest, MissingTagValuesLeaveTheNameUnchangedOrStop)
{
    V1 dashes;
    dashes.title = "--";
    struct Case
    {
        const char *label;
        QByteArray file;
        const char *mask;
        const char *missing;
    };
    const Case cases[] = {
        {"no tags", kAudio, "<ID3V2!Artist> - <ID3V2!Title>.mp3", "no tag values"},
        {"only separators", kAudio + id3v1(dashes), "<ID3V1!Title> .mp3", "only separators"},
        {"empty v2 over a full v1", kAudio + id3v1(dashes), "<ID3V2!Title>", "no tag values"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(nameFor(c.file, c.mask), "song.mp3");
        EXPECT_EQ(records.Item(1).Missing.text(), c.missing);
        EXPECT_TRUE(records.Item(1).leftUnchanged());

        EXPECT_FALSE(ran(GenerateId3MaskNames(context, c.mask, nullptr, "Stop")));
        EXPECT_EQ(errorText,
                  QString("Unable to generate new file name.\r\n\r\nsong.mp3: %1.").arg(c.missing));
    }
    // A value anywhere is enough, and plain text lacks nothing.
    EXPECT_EQ(nameFor(kAudio + id3v1(dashes), "<ID3V2!Title>x<ID3V1!Title>.mp3"), "x--.mp3");
    EXPECT_EQ(nameFor(kAudio, "plain.mp3"), "plain.mp3");
    EXPECT_TRUE(records.Item(1).Missing.isEmpty());
}
