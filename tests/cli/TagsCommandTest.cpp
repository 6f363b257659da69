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
