#include "../tags/Id3v2TestSupport.h"
#include "CliRunner.h"
#include "TempFolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using corvane::test::TempFolder;

namespace {

// A few bytes of "audio" behind nothing: the tool adds the tags itself.
QByteArray audio()
{
    QByteArray bytes;
    for (int i = 0; i < 3000; ++i)
        bytes += char(i * 7);
    return bytes;
}

QJsonObject showJson(const QString &path)
{
    const CliRun run = runCli({"tags", "show", "--json", path});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), 1);
    return QJsonDocument::fromJson(lines.value(0).toUtf8()).object();
}

} // namespace

// A year frame that announces more bytes than the tag holds: show reads the frames after it and
// names the damaged one, which a write leaves out, in its text and its JSON.
TEST(CliTagsTest, ShowNamesTheDamagedFramesThatAWriteLeavesOut)
{
    using namespace corvane::test;
    TempFolder dir;
    const QByteArray body = frame3("TIT2", QByteArray("\0Title", 6)) + "TYER" +
                            bigEndian32(100000) + QByteArray(2, '\0') +
                            QByteArray("\0"
                                       "2004",
                                       5) +
                            frame3("TALB", QByteArray("\0Album", 6));
    const QString song = dir.writeFile("song.mp3", id3Tag(3, body, 64) + audio());

    const QJsonObject v2 = showJson(song)["id3v2"].toObject();
    EXPECT_EQ(v2["album"].toString(), "Album");
    EXPECT_EQ(v2["damagedFrames"].toArray(), QJsonArray{"YEAR (5 bytes)"});
    const CliRun shown = runCli({"tags", "show", song});
    EXPECT_EQ(shown.exitCode, 0);
    EXPECT_TRUE(shown.out.contains("    TALB: Album\n    Damaged frame, left out by a write: "
                                   "YEAR (5 bytes)\n"))
        << shown.out.toStdString();

    const CliRun set = runCli({"tags", "set", "--id3v2", "--artist", "Ann", "--no-history", song});
    EXPECT_EQ(set.out,
              "Set Tag (OK)\t" + song + "\tA damaged frame was left out: YEAR (5 bytes)\n");
    EXPECT_EQ(showJson(song)["id3v2"].toObject()["damagedFrames"].toArray(), QJsonArray());
}

TEST(CliTagsTest, SetWritesOnlyTheGivenFieldsAndShowReadsThemBack)
{
    TempFolder dir;
    const QString song = dir.writeFile("song.mp3", audio());

    CliRun set = runCli({"tags", "set", "--id3v2", "--title", "Blue", "--artist", "Ann", song});
    EXPECT_EQ(set.exitCode, 0) << set.err.toStdString();
    EXPECT_EQ(set.out, "Set Tag (OK)\t" + song + "\n");

    set = runCli({"tags", "set", "--id3v2", "--album", "Live", song});
    ASSERT_EQ(set.exitCode, 0);
    set = runCli({"tags", "set", "--id3v1", "--title", "Blue", "--genre", "17", song});
    ASSERT_EQ(set.exitCode, 0);

    const QJsonObject shown = showJson(song);
    EXPECT_EQ(shown["path"].toString(), song);
    const QJsonObject v2 = shown["id3v2"].toObject();
    EXPECT_TRUE(v2["present"].toBool());
    EXPECT_EQ(v2["title"].toString(), "Blue");
    EXPECT_EQ(v2["artist"].toString(), "Ann"); // kept when only the album was set
    EXPECT_EQ(v2["album"].toString(), "Live");
    QStringList ids;
    for (const QJsonValue &frame : v2["frames"].toArray())
        ids << frame.toObject()["id"].toString();
    EXPECT_TRUE(ids.contains("TIT2") && ids.contains("TPE1") && ids.contains("TALB"))
        << ids.join(',').toStdString();
    EXPECT_EQ(v2["damagedFrames"].toArray(), QJsonArray());

    const QJsonObject v1 = shown["id3v1"].toObject();
    EXPECT_TRUE(v1["present"].toBool());
    EXPECT_TRUE(v1["title"].toString().startsWith("Blue"));
    EXPECT_EQ(v1["genre"].toInt(), 17);
    EXPECT_EQ(v1["genreName"].toString(), "Rock");

    // The audio between the tags is untouched.
    EXPECT_TRUE(dir.readFile("song.mp3").contains(audio()));
}

TEST(CliTagsTest, FailuresArePerFileAndBadValuesAreUsageErrors)
{
    TempFolder dir;
    const QString song = dir.writeFile("song.mp3", audio());
    const QString missing = dir.filePath("missing.mp3");

    const CliRun run = runCli({"tags", "set", "--id3v1", "--title", "x", missing, song});
    EXPECT_EQ(run.exitCode, 1);
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("Set Tag (Error)\t" + missing + "\t"))
        << lines[0].toStdString();
    EXPECT_EQ(lines[1], "Set Tag (OK)\t" + song);
    EXPECT_FALSE(dir.exists("missing.mp3"));

    for (const QStringList &args :
         {QStringList{"tags", "set", "--title", "x", song},
          QStringList{"tags", "set", "--id3v1", "--id3v2", song},
          QStringList{"tags", "set", "--id3v1", "--genre", "256", song},
          QStringList{"tags", "show"}, QStringList{"tags", "list", song}}) {
        const CliRun bad = runCli(args);
        EXPECT_EQ(bad.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(bad.out.isEmpty());
    }
}

// Both tags in one call; what the ID3v1 tag cannot keep is said beside the result.
TEST(CliTagsTest, SetBothWritesEachTagAndSaysWhatId3v1Loses)
{
    TempFolder dir;
    const QString song = dir.writeFile("song.mp3", audio());
    const QString title(34, u't');
    const QString artist = QString::fromUtf8("Ann \u03A9");
    const CliRun set = runCli(
        {"tags", "set", "--both", "--title", title, "--artist", artist, "--track", "3", song});
    EXPECT_EQ(set.exitCode, 0) << set.err.toStdString();
    EXPECT_EQ(set.out, "Set Tag (OK)\t" + song +
                           "\tID3v1 keeps 30 characters of the title; ID3v1 cannot hold some "
                           "characters of the artist\n");
    const QJsonObject shown = showJson(song);
    EXPECT_EQ(shown["id3v2"].toObject()["title"].toString(), title);
    EXPECT_EQ(shown["id3v2"].toObject()["artist"].toString(), artist);
    EXPECT_EQ(shown["id3v2"].toObject()["track"].toString(), "3");
    EXPECT_EQ(shown["id3v1"].toObject()["title"].toString(), title.left(30));
    EXPECT_EQ(shown["id3v1"].toObject()["artist"].toString(), "Ann ?");
    EXPECT_EQ(shown["id3v1"].toObject()["track"].toInt(), 3);

    for (const QStringList &args : {QStringList{"tags", "set", "--both", "--id3v1", song},
                                    QStringList{"tags", "set", "--both", "--track", "300", song}}) {
        const CliRun bad = runCli(args);
        EXPECT_EQ(bad.exitCode, 2) << args.join(' ').toStdString();
    }
}

TEST(CliTagsTest, ShowSaysWhichFilesItCouldNotRead)
{
    TempFolder dir;
    const QString song = dir.writeFile("song.mp3", audio());
    const QString missing = dir.filePath("missing.mp3");
    const QString folder = dir.makeFolder("folder.mp3");

    const CliRun run = runCli({"tags", "show", "--json", missing, song, folder});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(missing)) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(folder)) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(song + ":")) << run.err.toStdString();
    // Every file still has its line, so the output keeps its shape.
    EXPECT_EQ(run.out.split('\n', Qt::SkipEmptyParts).size(), 3);
}

TEST(CliTagsTest, ShowGivesFieldsAsTheyReadAndDescribesBinaryFrames)
{
    TempFolder dir;
    const auto frame = [](const QByteArray &id, const QByteArray &data) {
        QByteArray size(4, '\0');
        size[2] = static_cast<char>(data.size() >> 8);
        size[3] = static_cast<char>(data.size() & 0xFF);
        return id + size + QByteArray(2, '\0') + data;
    };
    const QByteArray frames =
        frame("TIT2", QByteArray("\0Blue", 5)) +
        frame("APIC", QByteArray("\0image/png\0\x03\0", 13) + QByteArray(287, '\x89')) +
        frame("PRIV", QByteArray("owner.example\0\x01\x02", 16));
    QByteArray header("ID3\x03\0\0\0\0", 8);
    header += static_cast<char>(frames.size() >> 7);
    header += static_cast<char>(frames.size() & 0x7F);
    // ID3v1 fields padded with NULs (title) and with spaces (artist), as taggers write them.
    const QByteArray v1 = "TAG" + QByteArray("Blue") + QByteArray(26, '\0') + QByteArray("Ann") +
                          QByteArray(27, ' ') + QByteArray(30, ' ') + "1999" +
                          QByteArray(28, '\0') + QByteArray("\0\x05\x11", 3);
    const QString song = dir.writeFile("song.mp3", header + frames + audio() + v1);

    const QJsonObject shown = showJson(song);
    const QJsonObject id3v1 = shown["id3v1"].toObject();
    EXPECT_EQ(id3v1["title"].toString(), "Blue");
    EXPECT_EQ(id3v1["artist"].toString(), "Ann");
    EXPECT_EQ(id3v1["album"].toString(), "");
    EXPECT_EQ(id3v1["track"], QJsonValue(5));
    const QJsonArray list = shown["id3v2"].toObject()["frames"].toArray();
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].toObject()["text"].toString(), "Blue");
    EXPECT_EQ(list[1].toObject()["text"].toString(), "picture (image/png, 300 bytes)");
    EXPECT_EQ(list[2].toObject()["text"].toString(),
              "private data of \"owner.example\" (16 bytes)");

    const CliRun text = runCli({"tags", "show", song});
    EXPECT_EQ(text.exitCode, 0);
    EXPECT_TRUE(text.out.contains("\n    Title: Blue\n")) << text.out.toStdString();
    EXPECT_TRUE(text.out.contains("\n    Artist: Ann\n")) << text.out.toStdString();
    EXPECT_TRUE(text.out.contains("\n    APIC: picture (image/png, 300 bytes)\n"));
}

TEST(CliTagsTest, SetWritesTheTrackOfEitherTag)
{
    TempFolder dir;
    const QString song = dir.writeFile("song.mp3", audio());
    ASSERT_EQ(runCli({"tags", "set", "--id3v1", "--title", "T", "--track", "7", song}).exitCode, 0);
    ASSERT_EQ(runCli({"tags", "set", "--id3v2", "--track", "3/12", song}).exitCode, 0);
    ASSERT_EQ(runCli({"tags", "set", "--id3v1", "--artist", "A", song}).exitCode, 0);

    const QJsonObject shown = showJson(song);
    EXPECT_EQ(shown["id3v1"].toObject()["track"], QJsonValue(7)) << "kept when not given";
    EXPECT_EQ(shown["id3v1"].toObject()["title"].toString(), "T");
    EXPECT_EQ(shown["id3v2"].toObject()["track"].toString(), "3/12");

    const QByteArray before = dir.readFile("song.mp3");
    for (const QStringList &args :
         {QStringList{"--id3v1", "--track", "256"}, QStringList{"--id3v2", "--track", "three"}}) {
        const CliRun bad = runCli(QStringList{"tags", "set"} + args + QStringList{song});
        EXPECT_EQ(bad.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(bad.err.contains("track")) << bad.err.toStdString();
    }
    EXPECT_EQ(dir.readFile("song.mp3"), before);
}
