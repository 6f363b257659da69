// Numbering tracks and reading tags from names through the real program, with TagLib reading
// what it wrote and one undo of the history putting every file back.
#include "CliRunner.h"
#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

#include <map>

using corvane::test::TempFolder;

namespace {

QByteArray song(int n)
{
    QByteArray bytes = "\xff\xfb\x90\x64";
    for (int i = 0; i < 2000; ++i)
        bytes += char(i * 7 + n);
    return bytes;
}

// The command line with a history of its own.
CliRun run(const TempFolder &dir, const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_STATE_HOME", dir.filePath("state"));
    return runCli(arguments, dir.path(), {}, environment);
}

int batches(const TempFolder &dir)
{
    return int(run(dir, {"history", "--json"}).out.count('\n'));
}

std::pair<QString, QString> trackAndTitle(const QString &path)
{
    TagLib::MPEG::File file(QFile::encodeName(path).constData(), false);
    if (!file.ID3v2Tag())
        return {};
    const TagLib::ID3v2::FrameList track = file.ID3v2Tag()->frameListMap()["TRCK"];
    return {track.isEmpty() ? QString()
                            : QString::fromStdString(track.front()->toString().to8Bit(true)),
            QString::fromStdString(file.ID3v2Tag()->title().to8Bit(true))};
}

} // namespace

// Twelve files given out of order, numbered in name order (Track2 before Track10), in one batch
// that one undo takes back.
TEST(CliTagNumberingTest, NumberTracksInNaturalNameOrderAndUndoInOneBatch)
{
    TempFolder dir;
    QStringList files;
    std::map<QString, QByteArray> before;
    for (const int n : {7, 2, 11, 1, 10, 3, 12, 5, 4, 9, 8, 6}) {
        const QString name = QString("album/Track%1.mp3").arg(n);
        before[name] = song(n);
        files << dir.writeFile(name, before[name]);
    }
    QStringList args = {"tags",         "set",    "--id3v2", "--number-tracks",
                        "--with-total", "--sort", "name"};
    const CliRun set = run(dir, args + files);
    ASSERT_EQ(set.exitCode, 0) << set.out.toStdString() << set.err.toStdString();
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(trackAndTitle(dir.filePath(QString("album/Track%1.mp3").arg(n))).first,
                  QString("%1/12").arg(n))
            << n;
    EXPECT_EQ(batches(dir), 1);

    // From another start, in the order given, without the total.
    const CliRun again =
        run(dir, QStringList{"tags", "set", "--id3v2", "--number-tracks", "--start", "5"} +
                     QStringList{files[0], files[1]});
    ASSERT_EQ(again.exitCode, 0);
    EXPECT_EQ(trackAndTitle(files[0]).first, "5");
    EXPECT_EQ(trackAndTitle(files[1]).first, "6");

    for (int undo = 0; undo < 2; ++undo)
        ASSERT_EQ(run(dir, {"undo"}).exitCode, 0);
    for (const auto &[name, bytes] : before)
        EXPECT_EQ(dir.readFile(name), bytes) << name.toStdString();

    for (const QStringList &bad :
         {QStringList{"tags", "set", "--id3v2", "--number-tracks", "--track", "3", files[0]},
          QStringList{"tags", "set", "--id3v2", "--start", "3", files[0]},
          QStringList{"tags", "set", "--id3v2", "--number-tracks", "--sort", "colour", files[0]}})
        EXPECT_EQ(run(dir, bad).exitCode, 2) << bad.join(' ').toStdString();
}

// A name from ID3v2 tokens for a file that has only an ID3v1 tag is never " - .mp3".
TEST(CliTagNumberingTest, AMaskWithoutAnyValueLeavesTheNameAsItIs)
{
    TempFolder dir;
    QByteArray v1 = "TAG" + QByteArray("v1 title").leftJustified(30, '\0') +
                    QByteArray("v1 artist").leftJustified(30, '\0') + QByteArray(30, '\0') +
                    "1999" + QByteArray(30, '\0') + char(17);
    dir.writeFile("songs/song.mp3", song(1) + v1);
    const CliRun preview = run(dir, {"preview", "--method", "id3-mask", "--mask",
                                     "<ID3V2!Artist> - <ID3V2!Title>.mp3", dir.filePath("songs")});
    EXPECT_EQ(preview.out, "song.mp3\tsong.mp3\n") << preview.err.toStdString();
    const CliRun fallback = run(dir, {"preview", "--method", "id3-mask", "--mask",
                                      "<ID3!Artist> - <ID3!Title>.mp3", dir.filePath("songs")});
    EXPECT_EQ(fallback.out, "song.mp3\tv1 artist - v1 title.mp3\n");
}

// Names read with a mask: shown first with nothing written, then written in one batch; the names
// that do not match are named and their files left alone.
TEST(CliTagNumberingTest, FromNamesShowsThenWritesWhatMatchesAndUndoesInOneBatch)
{
    TempFolder dir;
    const QStringList names = {"01 - Intro.mp3", "02 - Song Two.mp3", "bonus.mp3",
                               "10 - The End.mp3", "xx - No Track.mp3"};
    QStringList files;
    std::map<QString, QByteArray> before;
    for (int i = 0; i < names.size(); ++i) {
        before[names[i]] = song(i);
        files << dir.writeFile("songs/" + names[i], before[names[i]]);
    }
    const QStringList args = {"tags", "from-names", "--id3v2", "--mask",
                              "<ID3V2!Track> - <ID3V2!Title>"};
    const CliRun preview = run(dir, args + files);
    ASSERT_EQ(preview.exitCode, 0) << preview.err.toStdString();
    EXPECT_EQ(preview.out, files[0] + "\tTrack: 1\tTitle: Intro\n" + files[1] +
                               "\tTrack: 2\tTitle: Song Two\n" + files[2] +
                               "\tThe name does not match the mask.\n" + files[3] +
                               "\tTrack: 10\tTitle: The End\n" + files[4] +
                               "\tThe name does not match the mask.\n");
    for (const auto &[name, bytes] : before)
        EXPECT_EQ(dir.readFile("songs/" + name), bytes);
    EXPECT_EQ(batches(dir), 0);

    const CliRun written = run(dir, args + QStringList{"--yes"} + files);
    ASSERT_EQ(written.exitCode, 0) << written.out.toStdString();
    EXPECT_TRUE(written.out.contains("Set Tag (Skipped)\t" + files[2]))
        << written.out.toStdString();
    EXPECT_EQ(trackAndTitle(files[0]), std::make_pair(QString("1"), QString("Intro")));
    EXPECT_EQ(trackAndTitle(files[1]), std::make_pair(QString("2"), QString("Song Two")));
    EXPECT_EQ(trackAndTitle(files[3]), std::make_pair(QString("10"), QString("The End")));
    EXPECT_EQ(dir.readFile("songs/bonus.mp3"), before["bonus.mp3"]);
    EXPECT_EQ(dir.readFile("songs/xx - No Track.mp3"), before["xx - No Track.mp3"]);
    EXPECT_EQ(batches(dir), 1);

    ASSERT_EQ(run(dir, {"undo"}).exitCode, 0);
    for (const auto &[name, bytes] : before)
        EXPECT_EQ(dir.readFile("songs/" + name), bytes) << name.toStdString();

    for (const QString &mask : {QString("no tokens"), QString("<ID3V2!Title> <ID3!Title>")})
        EXPECT_EQ(run(dir, {"tags", "from-names", "--id3v2", "--mask", mask, files[0]}).exitCode, 2)
            << mask.toStdString();
}
