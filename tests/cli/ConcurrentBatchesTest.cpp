#include "CliRunner.h"
#include "TempFolder.h"
#include "execution/FolderLock.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

using namespace corvane::test;

namespace {

// Starts corvane-cli and returns once it has written its first line to standard error.
QString firstErrorLine(QProcess &process, const QStringList &arguments)
{
    process.setReadChannel(QProcess::StandardError);
    process.start(QStringLiteral(CORVANE_CLI_PATH), arguments);
    QByteArray said;
    while (!said.contains('\n') && process.waitForReadyRead(-1))
        said += process.readAll();
    return QString::fromUtf8(said);
}

// Another batch holds the folder (as a window's Apply would): an apply and a tag write there say
// that they wait, touch nothing until it lets go, and then do their work; the apply lists the
// folder as the other batch left it.
TEST(CliConcurrentTest, AnApplyOrATagWriteOnABusyFolderWaitsForTheOther)
{
    TempFolder dir;
    dir.writeFile("f/a.txt", "a");
    dir.writeFile("f/song.mp3", QByteArray(1024, '\0'));
    const QString folder = dir.filePath("f");
    const QString settings = dir.writeFile("settings/Settings.ini", "[Settings]\n");
    struct Case
    {
        const char *name;
        QStringList arguments;
        const char *done; // a file that is there once the command has run
    };
    const auto otherBatchRenames = [&] {
        ASSERT_TRUE(QFile::rename(dir.filePath("f/a.txt"), dir.filePath("f/c.txt")));
    };
    const Case cases[] = {
        {"apply",
         {"apply", "--settings", settings, "--method", "prefix-suffix", "--prefix", "x_",
          "--filter", "*.txt", folder},
         "f/x_c.txt"},
        {"tags set",
         {"tags", "set", "--settings", settings, "--id3v1", "--title", "Blue Hour",
          dir.filePath("f/song.mp3")},
         nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        corvane::FolderLock other(folder);
        ASSERT_TRUE(other.take(QDeadlineTimer(QDeadlineTimer::Forever)));
        QProcess process;
        const QString said = firstErrorLine(process, c.arguments);
        EXPECT_TRUE(
            said.startsWith("corvane-cli: Waiting for another Apply or Set Tag in " + folder))
            << said.toStdString();
        EXPECT_TRUE(said.endsWith(" to finish...\n")) << said.toStdString();
        if (c.done) {
            EXPECT_FALSE(dir.exists(c.done));
        }
        EXPECT_EQ(dir.readFile("f/song.mp3"), QByteArray(1024, '\0'));
        if (c.done)
            otherBatchRenames();

        other.release();
        process.waitForFinished(-1);
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        if (c.done) {
            EXPECT_TRUE(dir.exists(c.done));
        } else {
            EXPECT_TRUE(dir.readFile("f/song.mp3").contains("TAGBlue Hour"));
        }
    }
}

// An undo takes the folder as an apply does: it waits for the other batch there with the same
// words, renames nothing back meanwhile, and then puts every name back.
TEST(CliConcurrentTest, AnUndoOnABusyFolderWaitsForTheOther)
{
    TempFolder dir;
    dir.writeFile("f/a.txt", "a");
    const QString folder = dir.filePath("f");
    const QString settings = dir.writeFile("settings/Settings.ini", "[Settings]\n");
    QProcess apply;
    apply.start(QStringLiteral(CORVANE_CLI_PATH), {"apply", "--settings", settings, "--method",
                                                   "prefix-suffix", "--prefix", "x_", folder});
    ASSERT_TRUE(apply.waitForFinished(-1));
    ASSERT_TRUE(dir.exists("f/x_a.txt"));

    corvane::FolderLock other(folder);
    ASSERT_TRUE(other.take(QDeadlineTimer(QDeadlineTimer::Forever)));
    QProcess undo;
    const QString said = firstErrorLine(undo, {"undo", "--settings", settings});
    EXPECT_EQ(said,
              "corvane-cli: Waiting for another Apply or Set Tag in " + folder + " to finish...\n");
    EXPECT_TRUE(dir.exists("f/x_a.txt"));
    other.release();
    undo.waitForFinished(-1);
    EXPECT_EQ(undo.exitCode(), 0) << undo.readAllStandardError().toStdString();
    EXPECT_TRUE(dir.exists("f/a.txt"));
    EXPECT_FALSE(dir.exists("f/x_a.txt"));
}

// A journal of the earlier form names no batch folder: its undo waits for every folder its
// items are in, and renames nothing back until the last of them is free.
TEST(CliConcurrentTest, AnUndoOfAnEarlierJournalWaitsForTheFoldersOfItsItems)
{
    TempFolder dir;
    dir.writeFile("f/x_a.txt", "a");
    dir.writeFile("g/x_b.txt", "b");
    const QString settings = dir.writeFile("settings/Settings.ini", "[Settings]\n");
    QByteArray bytes = R"({"format":"corvane-rename-journal","version":1,"renames":[)";
    bytes += QJsonDocument(
                 QJsonObject{{"folder", dir.filePath("f")}, {"old", "a.txt"}, {"new", "x_a.txt"}})
                 .toJson(QJsonDocument::Compact) +
             ",";
    bytes += QJsonDocument(
                 QJsonObject{{"folder", dir.filePath("g")}, {"old", "b.txt"}, {"new", "x_b.txt"}})
                 .toJson(QJsonDocument::Compact) +
             "]}\n";
    const QString journal = dir.writeFile("journal.json", bytes);

    corvane::FolderLock other(dir.filePath("g"));
    ASSERT_TRUE(other.take(QDeadlineTimer(QDeadlineTimer::Forever)));
    QProcess undo;
    const QString said = firstErrorLine(undo, {"undo", "--settings", settings, journal});
    EXPECT_EQ(said, "corvane-cli: Waiting for another Apply or Set Tag in " + dir.filePath("g") +
                        " to finish...\n");
    EXPECT_TRUE(dir.exists("f/x_a.txt"));
    EXPECT_TRUE(dir.exists("g/x_b.txt"));
    other.release();
    undo.waitForFinished(-1);
    EXPECT_EQ(undo.exitCode(), 0) << undo.readAllStandardError().toStdString();
    EXPECT_EQ(dir.readFile("f/a.txt"), "a");
    EXPECT_EQ(dir.readFile("g/b.txt"), "b");
    EXPECT_EQ(dir.readFile("journal.json"), bytes);
}

} // namespace
