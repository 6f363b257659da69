// The journal and the history through the real program, as a user meets them: pipes that
// close, signals, a process killed outright, and undo of any batch.
#include "CliRunner.h"
#include "MediaFixtures.h"
#include "TempFolder.h"

#include "execution/TagWriteGroup.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>

using corvane::test::TempFolder;

namespace {

// A program run with its own history (and settings), so tests never share one.
class Cli
{
public:
    explicit Cli(const TempFolder &dir, const QByteArray &moreSettings = {})
        : m_settings(
              dir.writeFile("settings/Settings.ini", "[Settings]\nMinNumVal=0\n" + moreSettings)),
          m_state(dir.filePath("state"))
    {
    }

    QProcessEnvironment environment(const QString &killAfter = {}) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_STATE_HOME", m_state);
        if (!killAfter.isEmpty())
            environment.insert("CORVANE_TEST_KILL_AFTER", killAfter);
        return environment;
    }

    // The arguments after the command get --settings first.
    QStringList arguments(QStringList arguments) const
    {
        arguments.insert(arguments[0] == "tags" ? 2 : 1, "--settings");
        arguments.insert(arguments[0] == "tags" ? 3 : 2, m_settings);
        return arguments;
    }

    CliRun run(const QStringList &args, const QString &killAfter = {},
               const QString &workingFolder = {}) const
    {
        QProcess process;
        process.setProcessEnvironment(environment(killAfter));
        if (!workingFolder.isEmpty())
            process.setWorkingDirectory(workingFolder);
        // Only the tests' copy of the program can be told to kill itself.
        process.start(killAfter.isEmpty() ? QStringLiteral(CORVANE_CLI_PATH)
                                          : QStringLiteral(CORVANE_CLI_KILLABLE_PATH),
                      arguments(args));
        process.waitForFinished(300000);
        CliRun result;
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    // The history as JSON, newest first.
    std::vector<QJsonObject> history() const
    {
        std::vector<QJsonObject> batches;
        for (const QString &line : run({"history", "--json"}).out.split('\n', Qt::SkipEmptyParts))
            batches.push_back(QJsonDocument::fromJson(line.toUtf8()).object());
        return batches;
    }

    QString settings() const { return m_settings; }

private:
    QString m_settings;
    QString m_state;
};

QStringList makeFiles(const TempFolder &dir, const QString &folder, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i) {
        names << QString::number(i) + ".txt";
        dir.writeFile(folder + "/" + names.last(), names.last().toUtf8());
    }
    names.sort();
    return names;
}

QStringList namesIn(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

QStringList prefixApply(const QString &folder)
{
    return {"apply", "--method", "prefix-suffix", "--prefix", "X", folder};
}

} // namespace

// A reader that stops early (head -1) used to end the program by SIGPIPE after the renames and
// before the journal; now the renames, the journal and the exit status all tell the truth.
TEST(CliJournalTest, AClosedPipeLeavesACompleteJournal)
{
    TempFolder dir;
    const Cli cli(dir);
    const QString folder = dir.filePath("files");
    const QStringList before = makeFiles(dir, "files", 2000);
    const QString journal = dir.filePath("journal.json");

    QProcess shell;
    shell.setProcessEnvironment(cli.environment());
    QStringList apply = cli.arguments(prefixApply(folder));
    apply << "--journal" << journal;
    QString command = "'" CORVANE_CLI_PATH "'";
    for (const QString &argument : apply)
        command += " '" + argument + "'";
    shell.start("bash", {"-c", command + " | head -1 >/dev/null; exit ${PIPESTATUS[0]}"});
    ASSERT_TRUE(shell.waitForFinished(300000));
    EXPECT_EQ(shell.exitCode(), 1) << "not killed by SIGPIPE, and not reported as success";

    const CliRun undo = cli.run({"undo", journal});
    EXPECT_EQ(undo.exitCode, 0) << undo.err.toStdString();
    EXPECT_EQ(undo.out.count('\n'), 2000);
    EXPECT_EQ(namesIn(folder), before);
}

// A Ctrl-C while the log is still printing: the journal was complete before the first line.
TEST(CliJournalTest, AnInterruptDuringTheLogLeavesACompleteJournal)
{
    TempFolder dir;
    const Cli cli(dir);
    const QString folder = dir.filePath("files");
    const QStringList before = makeFiles(dir, "files", 3000);
    const QString journal = dir.filePath("journal.json");

    QProcess process;
    process.setProcessEnvironment(cli.environment());
    process.start(QStringLiteral(CORVANE_CLI_PATH), cli.arguments(prefixApply(folder))
                                                        << "--journal" << journal);
    // The first bytes of the log: every rename is done and recorded by now. The pipe is not
    // read any further, so the program is still writing the log when the signal comes.
    ASSERT_TRUE(process.waitForReadyRead(300000));
    ::kill(pid_t(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(300000));

    const CliRun undo = cli.run({"undo", journal});
    EXPECT_EQ(undo.exitCode, 0) << undo.err.toStdString();
    EXPECT_EQ(namesIn(folder), before);
}

// The journal's path must not be something the apply itself creates, renames or lists, and an
// existing file is never replaced silently. Each is refused before anything is renamed.
TEST(CliJournalTest, UnsafeJournalPathsAreRefusedBeforeAnyRename)
{
    TempFolder dir;
    const Cli cli(dir);
    const QString folder = dir.filePath("files");
    const QStringList before = makeFiles(dir, "files", 3);
    dir.writeFile("old.json", "an earlier journal");
    dir.makeFolder("tree/sub");
    const struct
    {
        QStringList arguments;
        const char *why;
    } cases[] = {
        {{"--journal", folder + "/X0.txt"}, "a name the apply creates"},
        {{"--journal", folder + "/1.txt", "--force"}, "a listed item the apply renames"},
        {{"--journal", dir.filePath("old.json")}, "an existing file"},
        {{"--folders", "--journal", dir.filePath("tree/sub/j.json"), "--force"},
         "inside a folder the apply renames"},
    };
    for (const auto &c : cases) {
        QStringList args =
            prefixApply(c.arguments.contains("--folders") ? dir.filePath("tree") : folder);
        args.insert(1, "--no-history");
        args << c.arguments;
        const CliRun run = cli.run(args);
        EXPECT_EQ(run.exitCode, 2) << c.why;
        EXPECT_TRUE(run.out.isEmpty()) << c.why;
        EXPECT_FALSE(run.err.isEmpty()) << c.why;
    }
    EXPECT_EQ(namesIn(folder), before);
    EXPECT_EQ(namesIn(dir.filePath("tree")), QStringList{"sub"});
    EXPECT_EQ(dir.readFile("old.json"), "an earlier journal");
    EXPECT_EQ(dir.readFile("files/1.txt"), "1.txt");
    EXPECT_TRUE(cli.history().empty());

    const CliRun forced =
        cli.run(prefixApply(folder) << "--journal" << dir.filePath("old.json") << "--force");
    EXPECT_EQ(forced.exitCode, 0) << forced.err.toStdString();
    EXPECT_EQ(cli.run({"undo", dir.filePath("old.json")}).exitCode, 0);
    EXPECT_EQ(namesIn(folder), before);
}

// The journal is written ahead: a disk that fills up after the plan is written cannot lose
// the record of what was renamed. Here the plan itself cannot be written (no room at all):
// nothing is renamed.
TEST(CliJournalTest, AJournalThatCannotBeWrittenStopsTheApplyBeforeAnyRename)
{
    if (!QFileInfo::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    TempFolder dir;
    const Cli cli(dir);
    const QString folder = dir.filePath("files");
    const QStringList before = makeFiles(dir, "files", 5);
    const CliRun run =
        cli.run(QStringList{"apply", "--no-history", "--method", "prefix-suffix", "--prefix", "X",
                            "--journal", "/dev/full", "--force", folder});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_EQ(namesIn(folder), before);
}

// Killed outright in the middle of 20,000 renames: the history shows the batch interrupted with
// exactly the renames that were made, and undo restores every name.
TEST(CliHistoryTest, AKilledApplyIsInterruptedAndUndoesCompletely)
{
    TempFolder dir;
    const Cli cli(dir);
    const QString folder = dir.filePath("files");
    const QStringList before = makeFiles(dir, "files", 20000);

    const CliRun killed = cli.run(prefixApply(folder), "12345");
    EXPECT_EQ(killed.exitCode, -1) << "killed by the signal";
    EXPECT_EQ(QDir(folder).entryList({"X*"}, QDir::Files).size(), 12345);

    const std::vector<QJsonObject> history = cli.history();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0]["state"].toString(), "interrupted");
    EXPECT_EQ(history[0]["items"].toInt(), 12345);
    EXPECT_EQ(history[0]["kind"].toString(), "rename");

    const CliRun undo = cli.run({"undo"});
    EXPECT_EQ(undo.exitCode, 0) << undo.err.toStdString();
    EXPECT_EQ(undo.out.count('\n'), 12345);
    EXPECT_EQ(namesIn(folder), before);
    EXPECT_EQ(cli.history()[0]["state"].toString(), "undone");
    EXPECT_EQ(cli.run({"undo"}).exitCode, 2) << "nothing left to undo";
}

// An older batch is undone only for the items no newer batch changed; the others name the
// newer batch, and once that is undone, the rest of the older one can be undone too.
TEST(CliHistoryTest, AnOlderBatchLeavesItemsANewerBatchChanged)
{
    TempFolder dir;
    const Cli cli(dir);
    const QString folder = dir.filePath("files");
    const QStringList before = makeFiles(dir, "files", 3); // 0.txt 1.txt 2.txt
    ASSERT_EQ(cli.run(prefixApply(folder)).exitCode, 0);   // X0 X1 X2
    ASSERT_EQ(cli.run({"apply", "--method", "prefix-suffix", "--prefix", "Y", "--rows", "1",
                       "--sort", "name", folder})
                  .exitCode,
              0); // YX0.txt
    const std::vector<QJsonObject> history = cli.history();
    ASSERT_EQ(history.size(), 2u);
    const QString older = history[1]["id"].toString();
    const QString newer = history[0]["id"].toString();

    const CliRun partly = cli.run({"undo", "--batch", older, "--json"});
    EXPECT_EQ(partly.exitCode, 1);
    QStringList lines = partly.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(QJsonDocument::fromJson(lines.takeLast().toUtf8()).object()["summary"].toString(),
              "2 file(s) restored. Unable to restore 1 file(s)");
    int errors = 0;
    for (const QString &line : lines) {
        const QJsonObject item = QJsonDocument::fromJson(line.toUtf8()).object();
        EXPECT_EQ(item["batch"].toString(), older);
        if (item["result"].toString() == "Undo (Error)") {
            ++errors;
            EXPECT_TRUE(item["error"].toString().contains(newer)) << line.toStdString();
        }
    }
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(namesIn(folder), (QStringList{"1.txt", "2.txt", "YX0.txt"}));
    EXPECT_EQ(cli.history()[1]["state"].toString(), "partly undone");

    EXPECT_EQ(cli.run({"undo"}).exitCode, 0); // the newest not undone: the newer batch
    EXPECT_EQ(cli.run({"undo"}).exitCode, 0); // what is left of the older one
    EXPECT_EQ(namesIn(folder), before);
    for (const QJsonObject &batch : cli.history())
        EXPECT_EQ(batch["state"].toString(), "undone");
}

// Undone in the wrong order, an older batch whose every item a newer one moved puts nothing back
// and says so, naming the batch to undo first; it stays as it was, not "partly undone".
TEST(CliHistoryTest, AnUndoInTheWrongOrderChangesNothingAndSaysWhichBatchComesFirst)
{
    TempFolder dir;
    const Cli cli(dir);
    const QString folder = dir.filePath("files");
    makeFiles(dir, "files", 3);
    ASSERT_EQ(cli.run(prefixApply(folder)).exitCode, 0); // X0 X1 X2
    ASSERT_EQ(cli.run({"apply", "--method", "prefix-suffix", "--prefix", "Y", folder}).exitCode,
              0); // YX0 YX1 YX2
    const std::vector<QJsonObject> history = cli.history();
    ASSERT_EQ(history.size(), 2u);
    const QString later = QDateTime::fromString(history[0]["time"].toString(), Qt::ISODate)
                              .toString("yyyy-MM-dd HH:mm");
    const QString nothing = "Nothing was undone: 3 items are not where the batch left them. Undo "
                            "the later batch " +
                            later + " first.";

    const CliRun wrong = cli.run({"undo", "--batch", history[1]["id"].toString()});
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_EQ(wrong.out.count("Undo (Error)\t"), 3) << wrong.out.toStdString();
    // Each line names the old path and, in its error, the new one the batch gave the item.
    EXPECT_TRUE(wrong.out.contains(dir.filePath("files/0.txt") + "\tThe batch "))
        << wrong.out.toStdString();
    EXPECT_TRUE(wrong.out.contains(dir.filePath("files/X0.txt") + " since"))
        << wrong.out.toStdString();
    EXPECT_EQ(wrong.err.split('\n', Qt::SkipEmptyParts).last(), nothing) << wrong.err.toStdString();
    EXPECT_EQ(namesIn(folder), (QStringList{"YX0.txt", "YX1.txt", "YX2.txt"}));
    EXPECT_EQ(cli.history()[1]["state"].toString(), "done");

    const CliRun json = cli.run({"undo", "--json", "--batch", history[1]["id"].toString()});
    const QStringList lines = json.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    const QJsonObject summary = QJsonDocument::fromJson(lines.last().toUtf8()).object();
    EXPECT_EQ(summary["restored"].toInt(), 0);
    EXPECT_EQ(summary["failed"].toInt(), 3);
    EXPECT_EQ(summary["summary"].toString(), nothing);

    // In the right order each undo says what it restored.
    const CliRun newer = cli.run({"undo"});
    EXPECT_EQ(newer.exitCode, 0);
    EXPECT_EQ(newer.err, "3 file(s) restored.\n");
    EXPECT_EQ(cli.run({"undo"}).exitCode, 0);
    EXPECT_EQ(namesIn(folder), (QStringList{"0.txt", "1.txt", "2.txt"}));
}

TEST(CliHistoryTest, NoHistoryKeepsNothingAndTheListSkipsDamagedBatches)
{
    TempFolder dir;
    const Cli cli(dir);
    const QString folder = dir.filePath("files");
    makeFiles(dir, "files", 2);
    ASSERT_EQ(cli.run(QStringList{"apply", "--no-history", "--method", "prefix-suffix", "--prefix",
                                  "X", folder})
                  .exitCode,
              0);
    EXPECT_TRUE(cli.history().empty());

    ASSERT_EQ(cli.run(prefixApply(folder)).exitCode, 0);
    dir.writeFile("state/corvane/history/20990101-000000-000-abcd.batch", "not a batch\n");
    const CliRun listing = cli.run({"history"});
    EXPECT_EQ(listing.exitCode, 0);
    EXPECT_EQ(listing.out.count('\n'), 1);
    EXPECT_TRUE(listing.err.contains("20990101-000000-000-abcd")) << listing.err.toStdString();
    EXPECT_EQ(cli.run({"undo"}).exitCode, 0) << "the damaged batch is skipped";
}

namespace {

// A small MP3 with an ID3v2.3 tag (a title and padding), audio, and an ID3v1 tag.
QByteArray taggedSong(int n)
{
    const QByteArray title = "\x00Old title " + QByteArray::number(n);
    QByteArray frame = "TIT2";
    frame += char(0) + QByteArray(1, char(0)) + char(0) + char(title.size());
    frame += QByteArray(2, char(0)) + title;
    const QByteArray body = frame + QByteArray(64, char(0));
    QByteArray song = QByteArray("ID3\x03\x00\x00", 6);
    song += char(0) + QByteArray(1, char(0)) + char(body.size() >> 7) + char(body.size() & 0x7f);
    song += body;
    song += "\xff\xfb\x90\x00";
    for (int i = 0; i < 500; ++i)
        song += char(i * 13 + n);
    QByteArray v1 = "TAG" + QByteArray("v1 title ") + QByteArray::number(n);
    v1.append(128 - v1.size(), char(0));
    return song + v1;
}

} // namespace

// Killed outright in the middle of a tag write of 2,000 files, between two of its groups: the
// batch is interrupted with exactly the files written, and undo puts every file back byte for
// byte. (Kills inside a group are the matrix below.)
TEST(CliHistoryTest, AKilledTagWriteIsInterruptedAndUndoesByteForByte)
{
    TempFolder dir;
    const Cli cli(dir);
    QStringList files;
    std::vector<QByteArray> before;
    for (int i = 0; i < 2000; ++i) {
        before.push_back(taggedSong(i));
        files << dir.writeFile(QString("songs/%1.mp3").arg(i, 4, 10, QChar('0')), before.back());
    }
    QStringList set = {
        "tags",     "set",    "--id3v2", "--title", "A much longer new title that grows",
        "--artist", "Someone"};
    set += files;
    const CliRun killed = cli.run(set, "1234");
    EXPECT_EQ(killed.exitCode, -1);
    // The first group boundary once 1,234 files are written.
    const int group = int(corvane::kTagGroupFiles);
    const int written = (1234 + group - 1) / group * group;
    const auto song = [&](int i) {
        return dir.readFile(QString("songs/%1.mp3").arg(i, 4, 10, QChar('0')));
    };
    EXPECT_NE(song(0), before[0]);
    EXPECT_NE(song(written - 1), before[size_t(written - 1)]);
    EXPECT_EQ(song(written), before[size_t(written)]);

    const std::vector<QJsonObject> history = cli.history();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0]["kind"].toString(), "tags");
    EXPECT_EQ(history[0]["state"].toString(), "interrupted");
    EXPECT_EQ(history[0]["items"].toInt(), written);

    const CliRun undo = cli.run({"undo"});
    EXPECT_EQ(undo.exitCode, 0) << undo.err.toStdString();
    EXPECT_EQ(undo.out.count('\n'), written);
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(song(i), before[size_t(i)]) << i;
    EXPECT_EQ(cli.history()[0]["state"].toString(), "undone");
}

// A tag batch is not undone over audio that changed since.
TEST(CliHistoryTest, ATagUndoLeavesAFileWhoseAudioChanged)
{
    TempFolder dir;
    const Cli cli(dir);
    const QString song = dir.writeFile("song.mp3", taggedSong(1));
    ASSERT_EQ(cli.run({"tags", "set", "--id3v1", "--title", "New", song}).exitCode, 0);
    QByteArray changed = dir.readFile("song.mp3");
    changed[changed.size() - 200] = char(changed[changed.size() - 200] ^ 0x55);
    dir.writeFile("song.mp3", changed);

    const CliRun undo = cli.run({"undo"});
    EXPECT_EQ(undo.exitCode, 1);
    EXPECT_TRUE(undo.out.startsWith("Undo (Error)\t" + song + "\t")) << undo.out.toStdString();
    EXPECT_EQ(dir.readFile("song.mp3"), changed);
}

// A v2.3 tag whose flags hold the bit that means a footer only in version 4: the bytes after
// the tag are audio, and the undo puts the tag back over them whether the write fitted in place
// or grew the file.
TEST(CliHistoryTest, AVersion3TagWithTheFooterFlagUndoesByteForByte)
{
    for (const QString &title : {QString("Short"), QString(300, 'L')}) {
        TempFolder dir;
        const Cli cli(dir);
        QByteArray original = taggedSong(2);
        original[5] = char(0x10);
        const QString song = dir.writeFile("song.mp3", original);
        const CliRun set = cli.run({"tags", "set", "--id3v2", "--title", title, song});
        ASSERT_EQ(set.exitCode, 0) << set.out.toStdString();
        ASSERT_NE(dir.readFile("song.mp3"), original);

        const CliRun undo = cli.run({"undo"});
        EXPECT_EQ(undo.exitCode, 0) << undo.out.toStdString();
        EXPECT_EQ(dir.readFile("song.mp3"), original) << title.size();
    }
}

namespace {

// A track long enough that its middle lies outside the samples the history keeps of its audio.
QByteArray longSong()
{
    QByteArray song = taggedSong(7);
    QByteArray audio(400 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < audio.size(); ++i)
        audio[i] = char((i * 31) >> 3);
    song.insert(song.size() - 128, audio);
    return song;
}

// Changes a byte of the file and puts its modification time back, as a careful program would.
void changeByteKeepingTimes(const QString &path, qsizetype at)
{
    struct stat before;
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(at));
    const char old = file.read(1).at(0);
    ASSERT_TRUE(file.seek(at));
    file.write(QByteArray(1, char(old ^ 0x5A)));
    file.close();
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

} // namespace

// The undo knows the file it wrote without reading its audio: by its tags, samples of its audio
// and its modification time. A change of any is refused; a move away and back is no change.
TEST(CliHistoryTest, ATagUndoKnowsTheFileItLeftWithoutReadingItsAudio)
{
    const QByteArray original = longSong();
    const qsizetype audioStart = original.indexOf("\xff\xfb");
    const struct
    {
        const char *what;
        std::function<void(const QString &)> change;
        bool undone;
    } cases[] = {
        {"a byte of the audio's start, times put back",
         [&](const QString &p) { changeByteKeepingTimes(p, audioStart + 100); }, false},
        {"the tag changed in place, times put back",
         [](const QString &p) { changeByteKeepingTimes(p, 30); }, false},
        {"a byte in the middle of the audio",
         [&](const QString &p) {
             QFile file(p);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             ASSERT_TRUE(file.seek(audioStart + 200 * 1024));
             file.write("x");
         },
         false},
        {"moved away and back",
         [](const QString &p) {
             ASSERT_TRUE(QFile::rename(p, p + ".away"));
             ASSERT_TRUE(QFile::rename(p + ".away", p));
         },
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        const Cli cli(dir);
        const QString song = dir.writeFile("song.mp3", original);
        ASSERT_EQ(cli.run({"tags", "set", "--id3v2", "--title", "New", song}).exitCode, 0);
        c.change(song);
        const QByteArray changed = dir.readFile("song.mp3");
        const CliRun undo = cli.run({"undo"});
        if (c.undone) {
            EXPECT_EQ(undo.exitCode, 0) << undo.out.toStdString();
            EXPECT_EQ(dir.readFile("song.mp3"), original);
        } else {
            EXPECT_EQ(undo.exitCode, 1);
            EXPECT_TRUE(undo.out.contains("changed since; its tags are left as they are"))
                << undo.out.toStdString();
            EXPECT_EQ(dir.readFile("song.mp3"), changed);
        }
    }
}

// An undo of a write that fitted in place puts the old tags back in place too: the same file,
// byte for byte, without a copy of its audio.
TEST(CliHistoryTest, AnInPlaceWriteIsUndoneInPlace)
{
    TempFolder dir;
    const Cli cli(dir);
    const QByteArray original = longSong();
    const QString song = dir.writeFile("song.mp3", original);
    struct stat before;
    ASSERT_EQ(::stat(QFile::encodeName(song).constData(), &before), 0);
    ASSERT_EQ(cli.run({"tags", "set", "--id3v2", "--title", "New", song}).exitCode, 0);
    ASSERT_EQ(cli.run({"tags", "set", "--id3v1", "--artist", "Else", song}).exitCode, 0);
    for (int undo = 0; undo < 2; ++undo) {
        const CliRun run = cli.run({"undo"});
        ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    }
    struct stat after;
    ASSERT_EQ(::stat(QFile::encodeName(song).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(dir.readFile("song.mp3"), original);
}

// A batch an earlier version kept (a checksum of the whole audio, no samples, no times) still
// undoes, and still refuses audio that changed.
TEST(CliHistoryTest, ATagBatchOfAnEarlierVersionStillUndoes)
{
    for (const bool audioChanged : {false, true}) {
        TempFolder dir;
        const Cli cli(dir);
        const QByteArray original = taggedSong(2);
        const QString song = dir.writeFile("song.mp3", original);
        ASSERT_EQ(cli.run({"tags", "set", "--id3v2", "--title", "New", song}).exitCode, 0);
        const QString id = cli.history()[0]["id"].toString();
        const QString record = "state/corvane/history/" + id + ".batch";
        const qsizetype audioStart = original.indexOf("\xff\xfb");
        const QByteArray audio = original.sliced(audioStart, original.size() - 128 - audioStart);
        QByteArray earlier;
        for (const QByteArray &text : dir.readFile(record).split('\n')) {
            QJsonObject line = QJsonDocument::fromJson(text).object();
            if (line.isEmpty())
                continue;
            if (line.contains("file")) {
                line.remove("samples");
                line["audio"] = QString::fromLatin1(
                    QCryptographicHash::hash(audio, QCryptographicHash::Sha256).toHex());
            }
            for (const char *key : {"size", "mtime", "ctime", "tags"})
                line.remove(key);
            earlier += QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
        }
        dir.writeFile(record, earlier);
        QByteArray now = dir.readFile("song.mp3");
        if (audioChanged) {
            now[now.size() - 300] = char(now[now.size() - 300] ^ 1);
            dir.writeFile("song.mp3", now);
        }
        const CliRun undo = cli.run({"undo"});
        EXPECT_EQ(undo.exitCode, audioChanged ? 1 : 0) << undo.out.toStdString();
        EXPECT_EQ(dir.readFile("song.mp3"), audioChanged ? now : original);
    }
}

// Killed outright at each step of a tag write that grows three songs (one of them with a second
// name, which is written into rather than replaced), and at each step of its undo: one plain
// undo afterwards puts every byte back without a false error, and nothing is left beside the
// songs.
TEST(CliHistoryTest, AKillAtAnyStepOfATagWriteOrItsUndoIsPutRightByOneUndo)
{
    const auto everything = [](const QString &folder) {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                                      QDir::Name);
    };
    const QStringList set = {"tags", "set", "--id3v2", "--title", QString(300, 'T')};
    for (const bool killTheUndo : {false, true}) {
        bool finished = false;
        for (int step = 1; step <= 40 && !finished; ++step) {
            SCOPED_TRACE((killTheUndo ? "undo killed at step " : "write killed at step ") +
                         std::to_string(step));
            TempFolder dir;
            const Cli cli(dir);
            QStringList songs;
            std::vector<QByteArray> before;
            for (int i = 0; i < 3; ++i) {
                before.push_back(taggedSong(i));
                songs << dir.writeFile(QString("songs/%1.mp3").arg(i), before.back());
            }
            ASSERT_EQ(::link(QFile::encodeName(songs[2]).constData(),
                             QFile::encodeName(dir.filePath("songs/second name.mp3")).constData()),
                      0);
            const QStringList names = everything(dir.filePath("songs"));

            if (killTheUndo) {
                ASSERT_EQ(cli.run(set + songs).exitCode, 0);
                finished = cli.run({"undo"}, "step:" + QString::number(step)).exitCode != -1;
            } else {
                finished = cli.run(set + songs, "step:" + QString::number(step)).exitCode != -1;
            }
            if (finished)
                break;
            if (!killTheUndo) {
                // A tag write of another song is the next run: it clears what was left, and
                // its batch is undone first.
                const QString other = dir.writeFile("other/song.mp3", taggedSong(9));
                ASSERT_EQ(cli.run({"tags", "set", "--id3v1", "--title", "X", other}).exitCode, 0);
                EXPECT_EQ(everything(dir.filePath("songs")), names);
                ASSERT_EQ(cli.run({"undo"}).exitCode, 0);
            }
            const CliRun undo = cli.run({"undo"});
            EXPECT_EQ(undo.exitCode, 0) << undo.out.toStdString() << undo.err.toStdString();
            EXPECT_FALSE(undo.out.contains("(Error)")) << undo.out.toStdString();
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(dir.readFile(QString("songs/%1.mp3").arg(i)), before[size_t(i)]) << i;
            EXPECT_EQ(dir.readFile("songs/second name.mp3"), before[2]);
            EXPECT_EQ(everything(dir.filePath("songs")), names);
        }
        EXPECT_TRUE(finished) << "a run with more steps than expected";
    }
}

// Titles that fit in place are written a group at a time: the old tags of a whole group are
// kept before the first of its songs changes, the outcomes after the last. Killed at every step
// of two groups (before a song's write, after it, at each record), one undo puts every byte back
// without a false error, whichever outcomes reached the record.
TEST(CliHistoryTest, AKillAtAnyStepOfAGroupOfInPlaceWritesIsPutRightByOneUndo)
{
    const int songCount = int(corvane::kTagGroupFiles) + 4;
    bool finished = false;
    for (int step = 1; step <= 3 * songCount && !finished; ++step) {
        SCOPED_TRACE("write killed at step " + std::to_string(step));
        TempFolder dir;
        const Cli cli(dir);
        QStringList set = {"tags", "set", "--id3v2", "--title", "New"};
        std::vector<QByteArray> before;
        for (int i = 0; i < songCount; ++i) {
            before.push_back(taggedSong(i));
            set << dir.writeFile(QString("songs/%1.mp3").arg(i, 2, 10, QChar('0')), before.back());
        }
        const CliRun killed = cli.run(set, "step:" + QString::number(step));
        finished = killed.exitCode != -1;
        if (finished)
            break;
        const CliRun undo = cli.run({"undo"});
        EXPECT_EQ(undo.exitCode, 0) << undo.out.toStdString() << undo.err.toStdString();
        EXPECT_FALSE(undo.out.contains("(Error)")) << undo.out.toStdString();
        for (int i = 0; i < songCount; ++i)
            EXPECT_EQ(dir.readFile(QString("songs/%1.mp3").arg(i, 2, 10, QChar('0'))),
                      before[size_t(i)])
                << i;
        EXPECT_EQ(QDir(dir.filePath("songs")).entryList(QDir::Files | QDir::Hidden).size(),
                  songCount);
    }
    EXPECT_TRUE(finished) << "a run with more steps than expected";
}

// The same kills of a tag write that keeps no history: nothing records its copies, but their
// names tell their songs, so the next tag write in the folder clears them, finishing a copy into
// a song with two names, and every song holds its old bytes or the whole new write.
TEST(CliHistoryTest, AKillAtAnyStepOfAnUnrecordedTagWriteLeavesNothingBehind)
{
    const auto everything = [](const QString &folder) {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                                      QDir::Name);
    };
    const QStringList set = {"tags",    "set",     "--no-history",
                             "--id3v2", "--title", QString(300, 'T')};
    const auto makeSongs = [](const TempFolder &dir, const QString &folder,
                              std::vector<QByteArray> &before) {
        QStringList songs;
        for (int i = 0; i < 3; ++i) {
            before.push_back(taggedSong(i));
            songs << dir.writeFile(QString("%1/%2.mp3").arg(folder).arg(i), before.back());
        }
        EXPECT_EQ(::link(QFile::encodeName(songs[2]).constData(),
                         QFile::encodeName(dir.filePath(folder + "/second name.mp3")).constData()),
                  0);
        return songs;
    };
    // What the whole write gives each song.
    TempFolder reference;
    std::vector<QByteArray> unused;
    const Cli referenceCli(reference);
    ASSERT_EQ(referenceCli.run(set + makeSongs(reference, "songs", unused)).exitCode, 0);

    bool finished = false;
    for (int step = 1; step <= 40 && !finished; ++step) {
        SCOPED_TRACE("killed at step " + std::to_string(step));
        TempFolder dir;
        const Cli cli(dir);
        std::vector<QByteArray> before;
        const QStringList songs = makeSongs(dir, "songs", before);
        const QString other = dir.writeFile("songs/other.mp3", taggedSong(9));
        const QStringList names = everything(dir.filePath("songs"));
        finished = cli.run(set + songs, "step:" + QString::number(step)).exitCode != -1;
        if (finished)
            break;
        ASSERT_EQ(
            cli.run({"tags", "set", "--no-history", "--id3v1", "--title", "X", other}).exitCode, 0);
        EXPECT_EQ(everything(dir.filePath("songs")), names);
        for (int i = 0; i < 3; ++i) {
            const QString name = QString("songs/%1.mp3").arg(i);
            const QByteArray now = dir.readFile(name);
            EXPECT_TRUE(now == before[size_t(i)] || now == reference.readFile(name)) << i;
        }
        EXPECT_EQ(dir.readFile("songs/second name.mp3"), dir.readFile("songs/2.mp3"));
    }
    EXPECT_TRUE(finished) << "a run with more steps than expected";
}

// A write into a song with a second name killed half way through copying its new content in:
// the whole copy beside it is copied in by the next run, and the undo then puts back every byte.
TEST(CliHistoryTest, AWriteKilledWhileCopyingIntoASongWithTwoNamesIsFinishedAndUndone)
{
    TempFolder dir;
    const Cli cli(dir);
    const QByteArray before = taggedSong(4);
    const QString song = dir.writeFile("songs/song.mp3", before);
    const QString second = dir.filePath("songs/second.mp3");
    ASSERT_EQ(::link(QFile::encodeName(song).constData(), QFile::encodeName(second).constData()),
              0);
    // The second step: the whole new content is ready beside the song.
    ASSERT_EQ(
        cli.run({"tags", "set", "--id3v2", "--title", QString(300, 'T'), song}, "step:2").exitCode,
        -1);
    const QStringList copies =
        QDir(dir.filePath("songs")).entryList({".song.mp3.*"}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(copies.size(), 1);
    const QByteArray copy = dir.readFile("songs/" + copies[0]);
    {
        QFile file(song);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(copy.first(copy.size() / 2));
    }

    const CliRun undo = cli.run({"undo"});
    EXPECT_EQ(undo.exitCode, 0) << undo.out.toStdString() << undo.err.toStdString();
    EXPECT_EQ(dir.readFile("songs/song.mp3"), before);
    EXPECT_EQ(dir.readFile("songs/second.mp3"), before);
    EXPECT_EQ(QDir(dir.filePath("songs")).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"second.mp3", "song.mp3"}));
}

// A song renamed, then given a tag that grows it (a new file in its place), and that tag undone
// (another new file): the rename still undoes, following the song through the tag batch.
TEST(CliHistoryTest, ARenameUndoesAfterANewerTagBatchOfTheSameSongWasUndone)
{
    TempFolder dir;
    const Cli cli(dir);
    const QByteArray song = taggedSong(5);
    dir.writeFile("songs/song.mp3", song);
    ASSERT_EQ(cli.run(prefixApply(dir.filePath("songs"))).exitCode, 0);
    const QString renamed = dir.filePath("songs/Xsong.mp3");
    ASSERT_EQ(cli.run({"tags", "set", "--id3v2", "--title", QString(300, 'T'), renamed}).exitCode,
              0);
    ASSERT_EQ(cli.run({"undo"}).exitCode, 0);

    const CliRun undo = cli.run({"undo"});
    EXPECT_EQ(undo.exitCode, 0) << undo.out.toStdString() << undo.err.toStdString();
    EXPECT_EQ(namesIn(dir.filePath("songs")), QStringList{"song.mp3"});
    EXPECT_EQ(dir.readFile("songs/song.mp3"), song);
}

// Files named relative to the working folder are found again by an undo run from elsewhere; the
// history names every field the write set.
TEST(CliHistoryTest, ATagBatchOfRelativePathsUndoesFromAnyFolder)
{
    TempFolder dir;
    const Cli cli(dir);
    const QByteArray before = taggedSong(3);
    dir.writeFile("music/song.mp3", before);
    dir.writeFile("elsewhere/.keep");
    const CliRun set =
        cli.run({"tags", "set", "--id3v2", "--artist", "Someone", "--track", "4", "song.mp3"}, {},
                dir.filePath("music"));
    ASSERT_EQ(set.exitCode, 0) << set.out.toStdString() << set.err.toStdString();
    ASSERT_NE(dir.readFile("music/song.mp3"), before);
    EXPECT_EQ(cli.history()[0]["what"].toString(), "ID3V2: artist, track");

    const CliRun undo = cli.run({"undo"}, {}, dir.filePath("elsewhere"));
    EXPECT_EQ(undo.exitCode, 0) << undo.out.toStdString() << undo.err.toStdString();
    EXPECT_EQ(undo.out,
              "Undo (OK)\t" + QDir(dir.filePath("music")).canonicalPath() + "/song.mp3\n");
    EXPECT_EQ(dir.readFile("music/song.mp3"), before);
}

// An item that could not be undone stays to be undone later, whatever its place in the batch:
// the record's count of items undone is no item of its own.
TEST(CliHistoryTest, WhatAPartlyUndoneBatchLeftIsUndoneOnceItIsBack)
{
    TempFolder dir;
    const Cli cli(dir);
    const QString folder = dir.filePath("files");
    const QStringList before = makeFiles(dir, "files", 3);
    ASSERT_EQ(
        cli.run({"apply", "--sort", "name", "--method", "prefix-suffix", "--prefix", "X", folder})
            .exitCode,
        0);
    const QByteArray song = taggedSong(5);
    const QStringList songs = {dir.writeFile("songs/a.mp3", song),
                               dir.writeFile("songs/b.mp3", song)};
    ASSERT_EQ(
        cli.run({"tags", "set", "--id3v2", "--artist", "Someone", songs[0], songs[1]}).exitCode, 0);
    const std::vector<QJsonObject> history = cli.history();
    ASSERT_EQ(history.size(), 2u);

    // The second of three renames and the first of two tag writes are out of reach at first:
    // exactly the items whose places equal the count undone beside them.
    const struct
    {
        QString batch;
        QString away;
    } cases[] = {{history[1]["id"].toString(), folder + "/X1.txt"},
                 {history[0]["id"].toString(), songs[0]}};
    for (const auto &c : cases) {
        ASSERT_TRUE(QFile::rename(c.away, c.away + ".away"));
        EXPECT_EQ(cli.run({"undo", "--batch", c.batch}).exitCode, 1);
        ASSERT_TRUE(QFile::rename(c.away + ".away", c.away));
        const CliRun rest = cli.run({"undo", "--batch", c.batch});
        EXPECT_EQ(rest.exitCode, 0) << rest.out.toStdString() << rest.err.toStdString();
        EXPECT_EQ(rest.out.count('\n'), 1) << rest.out.toStdString();
    }
    EXPECT_EQ(namesIn(folder), before);
    EXPECT_EQ(dir.readFile("songs/a.mp3"), song);
    EXPECT_EQ(dir.readFile("songs/b.mp3"), song);
    for (const QJsonObject &batch : cli.history())
        EXPECT_EQ(batch["state"].toString(), "undone");
}

// The history keeps what the settings file's own section allows; the oldest batches go first.
TEST(CliHistoryTest, BatchesOlderThanTheLimitAreDropped)
{
    TempFolder dir;
    const Cli cli(dir, "[History]\nMaxAgeDays=5\n");
    const QString folder = dir.filePath("files");
    makeFiles(dir, "files", 1);
    ASSERT_EQ(cli.run(prefixApply(folder)).exitCode, 0);
    ASSERT_EQ(cli.run(prefixApply(folder)).exitCode, 0);
    const std::vector<QJsonObject> before = cli.history();
    ASSERT_EQ(before.size(), 2u);
    QFile old(dir.filePath("state/corvane/history/" + before[1]["id"].toString() + ".batch"));
    ASSERT_TRUE(old.open(QIODevice::ReadWrite));
    ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addDays(-10),
                                QFileDevice::FileModificationTime));
    old.close();

    ASSERT_EQ(cli.run(prefixApply(folder)).exitCode, 0);
    const std::vector<QJsonObject> after = cli.history();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[1]["id"].toString(), before[0]["id"].toString());
}

// Undo puts old tags back by replacing the file; an older batch on the same file follows it
// through that replacement, but a file someone else put there in its place is left alone.
TEST(CliHistoryTest, AnOlderTagBatchUndoesAfterANewerOnesUndo)
{
    TempFolder dir;
    const Cli cli(dir);
    const QByteArray original = taggedSong(1);
    const QString song = dir.writeFile("song.mp3", original);
    const QString other = dir.writeFile("other.mp3", original);
    for (const QString &file : {song, other}) {
        ASSERT_EQ(cli.run({"tags", "set", "--id3v2", "--artist", "X", file}).exitCode, 0);
        ASSERT_EQ(cli.run({"tags", "set", "--id3v1", "--artist", "Y", file}).exitCode, 0);
    }
    const std::vector<QJsonObject> batches = cli.history();
    ASSERT_EQ(batches.size(), 4u);

    // other.mp3: its newest batch undone, then replaced by a copy of itself (made beforehand, so
    // it cannot take over an inode the undo freed).
    dir.writeFile("copy.mp3", "");
    ASSERT_EQ(cli.run({"undo", "--batch", batches[0]["id"].toString()}).exitCode, 0);
    const QByteArray otherNow = dir.readFile("other.mp3");
    dir.writeFile("copy.mp3", otherNow);
    ASSERT_EQ(::rename(QFile::encodeName(dir.filePath("copy.mp3")).constData(),
                       QFile::encodeName(other).constData()),
              0);
    const CliRun refused = cli.run({"undo", "--batch", batches[1]["id"].toString()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.out.contains("is another file now")) << refused.out.toStdString();
    EXPECT_EQ(dir.readFile("other.mp3"), otherNow);

    // song.mp3: both batches undo, newest first, back to the bytes of before.
    for (const int b : {2, 3}) {
        const CliRun undo = cli.run({"undo", "--batch", batches[size_t(b)]["id"].toString()});
        EXPECT_EQ(undo.exitCode, 0) << undo.out.toStdString() << undo.err.toStdString();
    }
    EXPECT_EQ(dir.readFile("song.mp3"), original);
}

// An undo of the journal of a batch the history keeps too leaves both records saying so, so a
// plain undo afterwards does not take the same batch back a second time.
// The folder's drive came back under another device number, and nothing but each item's inode
// number tells it (the file changed since, the volume gives no ID of its own): undo leaves it,
// naming it, and says how to take it; with --trust-inodes it is renamed back, and the JSON line
// notes how it was known.
TEST(CliHistoryTest, AnItemOnlyItsInodeNumberTellsIsRenamedBackOnlyWhenTrusted)
{
    TempFolder dir;
    const Cli cli(dir);
    const QString folder = dir.filePath("files");
    makeFiles(dir, "files", 1);
    ASSERT_EQ(cli.run(prefixApply(folder)).exitCode, 0);
    const QString id = cli.history()[0]["id"].toString();
    const QString record = dir.filePath("state/corvane/history/" + id + ".batch");
    QByteArray text = dir.readFile("state/corvane/history/" + id + ".batch");
    ASSERT_FALSE(text.isEmpty());
    // Another device number for the item than for the volume line, and another size.
    const QRegularExpression device(R"("dev": (\d+))");
    const QRegularExpressionMatch found = device.match(QString::fromUtf8(text));
    ASSERT_TRUE(found.hasMatch());
    text.replace("\"dev\": " + found.captured(1).toUtf8(),
                 "\"dev\": " + QByteArray::number(found.captured(1).toLongLong() + 1000));
    text.replace("\"size\": 5,", "\"size\": 6,");
    QFile file(record);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();

    const CliRun left = cli.run({"undo", "--json"});
    EXPECT_EQ(left.exitCode, 1);
    EXPECT_EQ(namesIn(folder), QStringList{"X0.txt"});
    const QJsonObject leftLine =
        QJsonDocument::fromJson(left.out.section('\n', 0, 0).toUtf8()).object();
    EXPECT_EQ(leftLine["result"].toString(), "Undo (Error)");
    EXPECT_TRUE(leftLine["error"].toString().startsWith(dir.filePath("files/X0.txt") +
                                                        " has the item's inode number"))
        << left.out.toStdString();
    EXPECT_TRUE(leftLine["note"].isNull());
    EXPECT_TRUE(left.err.contains("corvane-cli: Items that only their inode number may tell were "
                                  "left as they are; undo again with --trust-inodes to rename "
                                  "them back too.\n"))
        << left.err.toStdString();

    const CliRun taken = cli.run({"undo", "--json", "--trust-inodes"});
    EXPECT_EQ(taken.exitCode, 0) << taken.err.toStdString();
    EXPECT_EQ(namesIn(folder), QStringList{"0.txt"});
    const QJsonObject takenLine =
        QJsonDocument::fromJson(taken.out.section('\n', 0, 0).toUtf8()).object();
    EXPECT_EQ(takenLine["result"].toString(), "Undo (OK)");
    EXPECT_TRUE(takenLine["error"].isNull());
    EXPECT_EQ(takenLine["note"].toString(), "Taken as the same item by its inode number.");
    EXPECT_EQ(cli.history()[0]["state"].toString(), "undone");
}

TEST(CliHistoryTest, UndoOfAJournalMarksTheHistorysBatchUndone)
{
    TempFolder dir;
    const Cli cli(dir);
    const QString folder = dir.filePath("files");
    const QStringList before = makeFiles(dir, "files", 3);
    const QString journal = dir.filePath("j.json");
    ASSERT_EQ(cli.run(prefixApply(folder) << "--journal" << journal).exitCode, 0);
    ASSERT_EQ(cli.run({"undo", journal}).exitCode, 0);
    EXPECT_EQ(namesIn(folder), before);
    ASSERT_EQ(cli.history().size(), 1u);
    EXPECT_EQ(cli.history()[0]["state"].toString(), "undone");
    EXPECT_EQ(cli.run({"undo"}).out, "");
}

// A plain undo keeps choosing the newest batch while some of it is left; when that part cannot
// be undone, the message says how an older batch is reached.
TEST(CliHistoryTest, APlainUndoThatFailsSaysHowOlderBatchesAreReached)
{
    TempFolder dir;
    const Cli cli(dir);
    makeFiles(dir, "older", 1);
    makeFiles(dir, "newer", 2);
    ASSERT_EQ(cli.run(prefixApply(dir.filePath("older"))).exitCode, 0);
    ASSERT_EQ(cli.run(prefixApply(dir.filePath("newer"))).exitCode, 0);
    const std::vector<QJsonObject> history = cli.history();
    ASSERT_TRUE(QFile::rename(dir.filePath("newer/X0.txt"), dir.filePath("away.txt")));

    for (int attempt = 0; attempt < 2; ++attempt) {
        const CliRun undo = cli.run({"undo"});
        EXPECT_EQ(undo.exitCode, 1);
        EXPECT_TRUE(undo.err.contains(history[0]["id"].toString()) &&
                    undo.err.contains("--batch ID"))
            << undo.err.toStdString();
    }
    EXPECT_EQ(cli.run({"undo", "--batch", history[1]["id"].toString()}).exitCode, 0);
    EXPECT_EQ(namesIn(dir.filePath("older")), QStringList{"0.txt"});
}

// The history shows a tag batch's folder and every field it wrote.
TEST(CliHistoryTest, ATagBatchShowsItsFolderAndFields)
{
    TempFolder dir;
    const Cli cli(dir);
    const QString a = dir.writeFile("music/a/1.mp3", taggedSong(1));
    const QString b = dir.writeFile("music/b/2.mp3", taggedSong(2));
    ASSERT_EQ(
        cli.run({"tags", "set", "--id3v2", "--artist", "X", "--year", "2001", "--track", "3", a, b})
            .exitCode,
        0);
    const std::vector<QJsonObject> history = cli.history();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0]["folder"].toString(), dir.filePath("music"));
    EXPECT_EQ(history[0]["what"].toString(), "ID3V2: artist, year, track");
}

// A Ctrl-C during an undo stops it between two items: what came back is said and on record,
// and the next undo takes back the rest. One that comes while a cycle is on its temporary name
// lets the cycle come round first, so no item is left under a name of the undo's.
TEST(CliHistoryTest, AnInterruptedUndoStopsBetweenTwoItemsAndTheNextOneGoesOn)
{
    TempFolder dir;
    const Cli cli(dir);
    const QString folder = dir.filePath("files");
    const QStringList before = makeFiles(dir, "files", 10);
    ASSERT_EQ(cli.run(prefixApply(folder)).exitCode, 0);

    // Interrupted once three items are back, while the fourth is under way.
    const CliRun stopped = cli.run({"undo"}, "interrupt:3");
    EXPECT_EQ(stopped.exitCode, 1) << stopped.err.toStdString();
    EXPECT_EQ(stopped.out.count("Undo (OK)"), 4) << stopped.out.toStdString();
    EXPECT_TRUE(stopped.err.contains("4 file(s) restored."));
    EXPECT_TRUE(stopped.err.endsWith("corvane-cli: interrupted after 4 of 10 items\n"))
        << stopped.err.toStdString();
    EXPECT_EQ(QDir(folder).entryList({"X*"}, QDir::Files).size(), 6);
    EXPECT_EQ(cli.history()[0]["state"].toString(), "partly undone");

    const CliRun rest = cli.run({"undo"});
    EXPECT_EQ(rest.exitCode, 0) << rest.err.toStdString();
    EXPECT_EQ(rest.out.count("Undo (OK)"), 6);
    EXPECT_EQ(namesIn(folder), before);
    EXPECT_EQ(cli.history()[0]["state"].toString(), "undone");

    const QString swapped = dir.filePath("swap");
    dir.writeFile("swap/ab", "first");
    dir.writeFile("swap/ba", "second");
    ASSERT_EQ(cli.run({"apply", "--method", "general", "--reverse", swapped}).exitCode, 0);
    const CliRun cycle = cli.run({"undo"}, "interrupt:0");
    EXPECT_EQ(cycle.exitCode, 1) << cycle.err.toStdString();
    EXPECT_EQ(namesIn(swapped), (QStringList{"ab", "ba"}));
    EXPECT_EQ(dir.readFile("swap/ab"), "first");
    EXPECT_EQ(dir.readFile("swap/ba"), "second");
}

// A Ctrl-C during a tag write stops it between two groups of files: each file written is
// reported, the record ends there, and its undo puts every file back.
TEST(CliHistoryTest, AnInterruptedTagWriteStopsBetweenTwoGroupsOfFiles)
{
    TempFolder dir;
    const Cli cli(dir);
    const int group = int(corvane::kTagGroupFiles);
    const int count = group + 4;
    QStringList files;
    std::vector<QByteArray> before;
    for (int i = 0; i < count; ++i) {
        before.push_back(taggedSong(i));
        files << dir.writeFile(QString("songs/%1.mp3").arg(i, 2, 10, QChar('0')), before.back());
    }
    const CliRun stopped = cli.run(
        QStringList{"tags", "set", "--id3v2", "--title", "Another title"} + files, "interrupt:0");
    EXPECT_EQ(stopped.exitCode, 1) << stopped.err.toStdString();
    EXPECT_EQ(stopped.out.count("Set Tag (OK)"), group) << stopped.out.toStdString();
    EXPECT_TRUE(stopped.err.endsWith(
        QString("corvane-cli: interrupted after %1 of %2 files\n").arg(group).arg(count)))
        << stopped.err.toStdString();
    const auto song = [&](int i) {
        return dir.readFile(QString("songs/%1.mp3").arg(i, 2, 10, QChar('0')));
    };
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(song(i) == before[size_t(i)], i >= group) << i;

    const std::vector<QJsonObject> history = cli.history();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0]["state"].toString(), "interrupted");
    EXPECT_EQ(history[0]["items"].toInt(), group);
    const CliRun undo = cli.run({"undo"});
    EXPECT_EQ(undo.exitCode, 0) << undo.err.toStdString();
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(song(i), before[size_t(i)]) << i;
}

// A cycle goes through a temporary name; killed after its first step, the item is found under
// that name by its identity and the undo brings every name back.
TEST(CliHistoryTest, AKilledCycleUndoesThroughItsTemporaryName)
{
    TempFolder dir;
    const Cli cli(dir);
    const QString folder = dir.filePath("files");
    dir.writeFile("files/ab", "first");
    dir.writeFile("files/ba", "second");
    const QStringList reverse = {"apply", "--method", "general", "--reverse", folder};
    ASSERT_EQ(cli.run({"preview", "--method", "general", "--reverse", folder}).exitCode, 0);

    const CliRun killed = cli.run(reverse, "1");
    EXPECT_EQ(killed.exitCode, -1);
    EXPECT_NE(namesIn(folder), (QStringList{"ab", "ba"})) << "one item is on its temporary name";

    const CliRun undo = cli.run({"undo"});
    EXPECT_EQ(undo.exitCode, 0) << undo.out.toStdString() << undo.err.toStdString();
    EXPECT_EQ(namesIn(folder), (QStringList{"ab", "ba"}));
    EXPECT_EQ(dir.readFile("files/ab"), "first");
    EXPECT_EQ(dir.readFile("files/ba"), "second");
}

namespace {

// A folder's items with their contents, hidden ones included: what a run may leave behind.
QMap<QString, QByteArray> contentsOf(const QString &folder)
{
    QMap<QString, QByteArray> contents;
    for (const QString &name :
         QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QFile file(folder + "/" + name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        contents.insert(name, file.readAll());
    }
    return contents;
}

struct KillCase
{
    const char *name;
    int steps; // renames the apply makes, a step through a temporary name counted as one
    void (*make)(const TempFolder &dir, const QString &folder);
    QStringList apply;
};

std::vector<KillCase> killCases()
{
    const auto numbered = [](const TempFolder &dir, const QString &folder) {
        for (int i = 1; i <= 30; ++i)
            dir.writeFile(folder + QStringLiteral("/%1.txt").arg(i, 2, 10, QChar('0')),
                          QByteArray(i == 30 ? 1 : i + 1, char('a' + i % 26)));
    };
    return {
        // Each file takes the next one's name.
        {"chain",
         30,
         numbered,
         {"--method", "numeric", "--start", "2", "--padding", "00", "--sort", "name"}},
        // The smallest, 30.txt, takes 01.txt: one cycle of thirty.
        {"cycle",
         31,
         numbered,
         {"--method", "numeric", "--start", "1", "--padding", "00", "--sort", "size"}},
        // Fifteen swaps: ab <-> ba, cd <-> dc, ...
        {"swap",
         45,
         [](const TempFolder &dir, const QString &folder) {
             for (int i = 0; i < 15; ++i) {
                 const QString pair = QString(QChar('a' + i)) + QChar('k' + i);
                 const QString reversed = QString(pair[1]) + pair[0];
                 dir.writeFile(folder + "/" + pair, pair.toUtf8());
                 dir.writeFile(folder + "/" + reversed, reversed.toUtf8());
             }
         },
         {"--method", "general", "--reverse"}},
    };
}

} // namespace

// Killed outright at every tenth step of an apply of a chain, a cycle and swaps, or of their
// undo: one undo then gives every item its name and bytes back, and leaves nothing behind.
TEST(CliHistoryTest, AKillAtAnyStepOfAnApplyOrUndoIsUndoneByOneUndo)
{
    for (const KillCase &kill : killCases()) {
        for (const bool killUndo : {false, true}) {
            // Thirty items in each case; an undo counts its steps by item.
            const int steps = killUndo ? 30 : kill.steps;
            for (int step = 1; step <= steps; step += 10) {
                const QString where = QStringLiteral("%1-%2-%3")
                                          .arg(kill.name, killUndo ? "undo" : "apply")
                                          .arg(step);
                SCOPED_TRACE(where.toStdString());
                TempFolder dir;
                const Cli cli(dir);
                const QString folder = dir.filePath("files");
                kill.make(dir, "files");
                const QMap<QString, QByteArray> before = contentsOf(folder);
                const QStringList apply = QStringList{"apply"} + kill.apply + QStringList{folder};
                if (killUndo) {
                    ASSERT_EQ(cli.run(apply).exitCode, 0);
                    ASSERT_NE(contentsOf(folder), before);
                    EXPECT_EQ(cli.run({"undo"}, QString::number(step)).exitCode, -1);
                } else {
                    EXPECT_EQ(cli.run(apply, QString::number(step)).exitCode, -1);
                }
                const CliRun undo = cli.run({"undo"});
                EXPECT_EQ(undo.exitCode, 0) << undo.out.toStdString() << undo.err.toStdString();
                EXPECT_FALSE(undo.out.contains("Undo (Error)")) << undo.out.toStdString();
                EXPECT_EQ(contentsOf(folder), before);
                const std::vector<QJsonObject> history = cli.history();
                ASSERT_EQ(history.size(), 1u);
                EXPECT_EQ(history[0]["state"].toString(), "undone");
            }
        }
    }
}

// Without a history that works the apply is not started (exit 2, nothing renamed) unless
// --no-history says so; a history that runs out of room part-way stops the apply, and one undo
// then gives every name back.
TEST(CliHistoryTest, AnApplyRunsOnlyWithAHistoryThatKeepsIt)
{
    TempFolder dir;
    const QStringList before = makeFiles(dir, "files", 3);
    const QString folder = dir.filePath("files");
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_STATE_HOME", dir.writeFile("state-is-a-file"));
        process.setProcessEnvironment(environment);
        for (const bool noHistory : {false, true}) {
            QStringList args = prefixApply(folder);
            if (noHistory)
                args.insert(1, "--no-history");
            process.start(CORVANE_CLI_PATH, args);
            process.waitForFinished(300000);
            const QString err = QString::fromUtf8(process.readAllStandardError());
            if (!noHistory) {
                EXPECT_EQ(process.exitCode(), 2);
                EXPECT_TRUE(err.contains("The history cannot keep this apply"))
                    << err.toStdString();
                EXPECT_EQ(namesIn(folder), before);
            } else {
                EXPECT_EQ(process.exitCode(), 0) << err.toStdString();
                EXPECT_EQ(QDir(folder).entryList({"X*"}, QDir::Files).size(), 3);
            }
        }
    }

    // The history's room ends part-way through the renames: a file size limit well above the
    // plan, below the whole record (measured on a copy of the same names).
    const Cli probe(dir);
    makeFiles(dir, "probe", 2000);
    ASSERT_EQ(probe.run(prefixApply(dir.filePath("probe"))).exitCode, 0);
    const QFileInfo record(
        QDir(dir.filePath("state/corvane/history")).entryInfoList({"*.batch"}).value(0));
    ASSERT_GT(record.size(), 20000);
    TempFolder full;
    const Cli cli(full);
    const QStringList names = makeFiles(full, "files", 2000);
    QProcess process;
    process.setProcessEnvironment(cli.environment());
    process.start("/bin/sh",
                  QStringList{"-c", "trap '' XFSZ; ulimit -f $1; shift; exec \"$@\"", "sh",
                              QString::number((record.size() - 12000) / 512), CORVANE_CLI_PATH} +
                      cli.arguments(prefixApply(full.filePath("files"))));
    process.waitForFinished(300000);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), 1) << err.toStdString();
    EXPECT_TRUE(err.contains("Unable to write the journal")) << err.toStdString();
    const qsizetype renamed = QDir(full.filePath("files")).entryList({"X*"}, QDir::Files).size();
    EXPECT_GT(renamed, 0);
    EXPECT_LT(renamed, 2000) << "stopped part-way";
    ASSERT_EQ(cli.history().size(), 1u);
    EXPECT_EQ(cli.history()[0]["state"].toString(), "interrupted");
    const CliRun undo = cli.run({"undo"});
    EXPECT_EQ(undo.exitCode, 0) << undo.err.toStdString();
    EXPECT_EQ(namesIn(full.filePath("files")), names);
    EXPECT_EQ(cli.history()[0]["state"].toString(), "undone");
}

// An undo whose record cannot note what came back says so and exits 1: the history would
// otherwise offer the same undo again as if nothing had happened.
TEST(CliHistoryTest, AnUndoItsRecordCannotKeepSaysSo)
{
    TempFolder dir;
    const Cli cli(dir);
    const QStringList before = makeFiles(dir, "files", 3);
    ASSERT_EQ(cli.run(prefixApply(dir.filePath("files"))).exitCode, 0);
    const QFileInfo record(
        QDir(dir.filePath("state/corvane/history")).entryInfoList({"*.batch"}).value(0));
    QProcess process;
    process.setProcessEnvironment(cli.environment());
    process.start("/bin/sh",
                  QStringList{"-c", "trap '' XFSZ; ulimit -f $1; shift; exec \"$@\"", "sh",
                              QString::number(record.size() / 512), CORVANE_CLI_PATH} +
                      cli.arguments({"undo"}));
    process.waitForFinished(300000);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(err.contains("Unable to write the journal")) << err.toStdString();
    EXPECT_EQ(namesIn(dir.filePath("files")), before);
}

// A journal that cannot be written stops the apply before anything is renamed, with the exit
// status of a refused parameter; a list of paths is kept under the folder the paths share, not
// the working folder.
TEST(CliHistoryTest, AnUnwritableJournalAndAListOfPaths)
{
    TempFolder dir;
    const Cli cli(dir);
    const QStringList before = makeFiles(dir, "files/sub", 2);
    const QString folder = dir.filePath("files/sub");
    const CliRun full = cli.run(QStringList{"apply", "--method", "prefix-suffix", "--prefix", "X",
                                            "--journal", "/dev/full", "--force", folder});
    EXPECT_EQ(full.exitCode, 2) << full.err.toStdString();
    EXPECT_EQ(namesIn(folder), before);

    const QString list =
        dir.writeFile("list.txt", (folder + "/0.txt\n" + folder + "/1.txt\n").toUtf8());
    const CliRun listed =
        cli.run({"apply", "--method", "prefix-suffix", "--prefix", "X", "--files-from-lines", list},
                {}, "/");
    ASSERT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    ASSERT_EQ(cli.history().size(), 1u);
    EXPECT_EQ(cli.history()[0]["folder"].toString(), folder);
    EXPECT_EQ(cli.run({"undo"}).exitCode, 0);
    EXPECT_EQ(namesIn(folder), before);
}

// A clock an hour behind, corrected by a shift across a leap day and a month's end: the names,
// the log's header and the history's parameters say so, and undo gives the old names back.
TEST(CliHistoryTest, AShiftedDateRenameIsLoggedAndUndone)
{
    using namespace corvane::test;
    TempFolder dir;
    const Cli cli(dir);
    dir.writeFile("shoot/IMG_1.jpg", jpegWithExifTime("2024:02:28 23:30:00"));
    dir.writeFile("shoot/IMG_2.jpg", jpegWithExifTime("2024:02:29 23:30:00"));
    dir.writeFile("shoot/IMG_3.jpg", jpegWithExifTime("2026:01:31 23:15:00"));
    const QString folder = dir.filePath("shoot");
    const QStringList before = namesIn(folder);
    const QStringList method = {"--method", "date",  "--source", "taken", "--part1",    "YYYY",
                                "--sep1",   "-",     "--part2",  "MM",    "--sep2",     "-",
                                "--part3",  "DD",    "--time",   "hhnn",  "--time-sep", "_",
                                "--shift",  "+1:00", folder};

    const CliRun preview = cli.run(QStringList{"preview", "--sort", "name"} + method);
    ASSERT_EQ(preview.exitCode, 0) << preview.err.toStdString();
    EXPECT_EQ(preview.out, "IMG_1.jpg\t2024-02-29_0030.jpg\nIMG_2.jpg\t2024-03-01_0030.jpg\n"
                           "IMG_3.jpg\t2026-02-01_0015.jpg\n");
    const CliRun apply = cli.run(QStringList{"apply"} + method);
    ASSERT_EQ(apply.exitCode, 0) << apply.err.toStdString();
    EXPECT_TRUE(apply.out.contains("Shift : +1:00")) << apply.out.toStdString();
    EXPECT_EQ(namesIn(folder),
              (QStringList{"2024-02-29_0030.jpg", "2024-03-01_0030.jpg", "2026-02-01_0015.jpg"}));
    const std::vector<QJsonObject> history = cli.history();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_TRUE(QJsonDocument(history[0]).toJson().contains("Shift : +1:00"));

    const CliRun undo = cli.run({"undo"});
    EXPECT_EQ(undo.exitCode, 0) << undo.err.toStdString();
    EXPECT_EQ(namesIn(folder), before);

    const CliRun refused = cli.run(QStringList{"preview"} + method.mid(0, method.size() - 3) +
                                   QStringList{"--shift", "an hour", folder});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains("The shift must be")) << refused.err.toStdString();
}

// A raw file's sidecars and JPEG twin follow it through preview, apply and undo; a companion
// whose new name is taken is a problem of its file's row, and is left where it is.
TEST(CliHistoryTest, CompanionFilesFollowTheirRawFileAndUndoWithIt)
{
    TempFolder dir;
    const Cli cli(dir);
    for (const char *name : {"IMG_1.CR2", "IMG_1.xmp", "IMG_1.JPG", "IMG_1.CR2.xmp", "IMG_2.CR2",
                             "IMG_2.xmp", "Beach_2.xmp", "notes.txt"})
        dir.writeFile(QString("shoot/") + name, name);
    const QString folder = dir.filePath("shoot");
    const QStringList before = namesIn(folder);
    const QStringList method = {"--filter", "*.CR2", "--sort", "name",  "--method",     "replace",
                                "--find",   "IMG",   "--with", "Beach", "--companions", folder};

    const CliRun preview = cli.run(QStringList{"preview"} + method);
    EXPECT_EQ(preview.exitCode, 1) << "a companion's new name is taken";
    EXPECT_EQ(preview.out, "IMG_1.CR2\tBeach_1.CR2\n"
                           "IMG_1.JPG\tBeach_1.JPG\tcompanion of IMG_1.CR2\n"
                           "IMG_1.xmp\tBeach_1.xmp\tcompanion of IMG_1.CR2\n"
                           "IMG_1.CR2.xmp\tBeach_1.CR2.xmp\tcompanion of IMG_1.CR2\n"
                           "IMG_2.CR2\tBeach_2.CR2\n"
                           "IMG_2.xmp\tBeach_2.xmp\tcompanion of IMG_2.CR2\n");
    EXPECT_TRUE(preview.err.contains("row 2: IMG_2.xmp -> Beach_2.xmp"))
        << preview.err.toStdString();
    const CliRun json = cli.run(QStringList{"preview", "--json"} + method);
    const QList<QByteArray> lines = json.out.toUtf8().split('\n');
    ASSERT_GE(lines.size(), 2);
    const QJsonObject second = QJsonDocument::fromJson(lines[1]).object();
    EXPECT_EQ(second["name"].toString(), "IMG_2.CR2");
    ASSERT_EQ(second["companions"].toArray().size(), 1);
    const QJsonObject clash = second["companions"].toArray()[0].toObject();
    EXPECT_EQ(clash["newName"].toString(), "Beach_2.xmp");
    EXPECT_EQ(clash["problems"].toArray().size(), 1);

    const CliRun apply = cli.run(QStringList{"apply"} + method);
    EXPECT_EQ(apply.exitCode, 1) << apply.out.toStdString();
    EXPECT_EQ(namesIn(folder),
              (QStringList{"Beach_1.CR2", "Beach_1.CR2.xmp", "Beach_1.JPG", "Beach_1.xmp",
                           "Beach_2.CR2", "Beach_2.xmp", "IMG_2.xmp", "notes.txt"}));
    EXPECT_EQ(dir.readFile("shoot/Beach_2.xmp"), "Beach_2.xmp") << "never overwritten";
    const std::vector<QJsonObject> history = cli.history();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0]["items"].toInt(), 5);

    const CliRun undo = cli.run({"undo"});
    EXPECT_EQ(undo.exitCode, 0) << undo.err.toStdString();
    EXPECT_EQ(namesIn(folder), before);

    // Only the extensions asked for follow.
    const CliRun xmpOnly =
        cli.run(QStringList{"preview", "--rows", "1", "--companion-extensions", ".XMP"} + method);
    EXPECT_EQ(xmpOnly.out, "IMG_1.CR2\tBeach_1.CR2\n"
                           "IMG_1.xmp\tBeach_1.xmp\tcompanion of IMG_1.CR2\n"
                           "IMG_1.CR2.xmp\tBeach_1.CR2.xmp\tcompanion of IMG_1.CR2\n");
}

// A journal undo of a batch that went through temporary names (a swap) leaves the history's
// record of the same batch undone too, so neither offers it again.
TEST(CliHistoryTest, AJournalUndoOfASwapLeavesTheHistoryUndone)
{
    TempFolder dir;
    const Cli cli(dir);
    dir.writeFile("files/ab", "first");
    dir.writeFile("files/ba", "second");
    const QString journal = dir.filePath("swap.journal");
    ASSERT_EQ(cli.run({"apply", "--method", "general", "--reverse", "--journal", journal,
                       dir.filePath("files")})
                  .exitCode,
              0);
    EXPECT_EQ(dir.readFile("files/ab"), "second");

    const CliRun undo = cli.run({"undo", journal});
    EXPECT_EQ(undo.exitCode, 0) << undo.out.toStdString() << undo.err.toStdString();
    EXPECT_EQ(undo.out.count('\n'), 2) << "one line per item";
    EXPECT_EQ(dir.readFile("files/ab"), "first");
    ASSERT_EQ(cli.history().size(), 1u);
    EXPECT_EQ(cli.history()[0]["state"].toString(), "undone");
    EXPECT_EQ(cli.run({"undo"}).exitCode, 2) << "nothing left to undo";
}
