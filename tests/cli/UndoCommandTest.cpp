#include "CliRunner.h"
#include "JournalFixture.h"
#include "TempFolder.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace corvane;
using corvane::test::TempFolder;

TEST(CliUndoTest, RenamesBackFromAJournalAndReportsEachLine)
{
    TempFolder dir;
    dir.writeFile("new-a", "a");
    dir.writeFile("new-b", "b");
    dir.writeFile("old-b", "in the way");
    const QString journal = dir.filePath("journal.json");
    ASSERT_TRUE(corvane::test::writeJournal(journal, {{dir.path(), "old-c", "new-c"},
                                                      {dir.path(), "old-a", "new-a"},
                                                      {dir.path(), "old-b", "new-b"}})
                    .ok());

    const CliRun run = runCli({"undo", journal});
    EXPECT_EQ(run.exitCode, 1);
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << run.out.toStdString();
    // An error names the item to look for: the one in the way, or the renamed one gone since.
    EXPECT_EQ(lines[0], "Undo (Error)\t" + dir.filePath("old-b") + "\t" + dir.filePath("old-b") +
                            " is in the way: File exists");
    EXPECT_EQ(lines[1], "Undo (OK)\t" + dir.filePath("old-a"));
    EXPECT_EQ(lines[2], "Undo (Error)\t" + dir.filePath("old-c") + "\t" + dir.filePath("new-c") +
                            " is missing: No such file or directory");
    EXPECT_EQ(dir.readFile("old-b"), "in the way");
    EXPECT_EQ(dir.readFile("old-a"), "a");
    // The last line says what came back, on standard error with the other messages.
    EXPECT_EQ(run.err, "1 file(s) restored. Unable to restore 2 file(s)\n");
}

TEST(CliUsageTest, BadUsageExitsWithTwoAndExplainsOnStandardError)
{
    for (const QStringList &args :
         {QStringList{}, QStringList{"shuffle"}, QStringList{"undo"},
          QStringList{"undo", "/nonexistent/journal"}, QStringList{"undo", "--bogus", "x"}}) {
        const CliRun run = runCli(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << args.join(' ').toStdString();
        EXPECT_FALSE(run.err.isEmpty()) << args.join(' ').toStdString();
    }
    const CliRun version = runCli({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith("corvane-cli "));
}

TEST(CliSettingsTest, ABadSettingsFileIsRefusedWithTheWindowsMessage)
{
    TempFolder dir;
    const QString settings = dir.writeFile("Settings.ini", "[Settings]\r\nMinNumVal=\r\n");
    const QString journal = dir.filePath("journal.json");
    ASSERT_TRUE(corvane::test::writeJournal(journal, {}).ok());

    const CliRun bad = runCli({"undo", "--settings", settings, journal});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.err.startsWith("Error occured while reading setting parameters.\n\n"))
        << bad.err.toStdString();
    EXPECT_TRUE(bad.out.isEmpty());

    EXPECT_EQ(runCli({"undo", "--settings", dir.filePath("missing.ini"), journal}).exitCode, 2);
    dir.writeFile("Settings.ini", "[Settings]\r\nMinNumVal=1\r\n");
    EXPECT_EQ(runCli({"undo", "--settings", settings, journal}).exitCode, 0);
}

// Root reads every file, so the program runs without privileges for the refusal.
TEST(CliSettingsTest, AnUnreadableSettingsFileIsRefused)
{
    TempFolder dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0711), 0);
    const QString settings = dir.writeFile("Settings.ini", "[Settings]\r\nMinNumVal=1\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(settings).constData(), 0), 0);

    // The build folder may sit where the unprivileged user cannot reach (under /root, say), so
    // that user runs a copy of the program from the test's own folder.
    const QString program = dir.filePath("corvane-cli");
    ASSERT_TRUE(QFile::copy(QStringLiteral(CORVANE_CLI_PATH), program));
    ASSERT_EQ(::chmod(QFile::encodeName(program).constData(), 0755), 0);

    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.setChildProcessModifier([] {
        if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(99);
    });
    process.start(program, {"list", "--settings", settings, "/"});
    ASSERT_TRUE(process.waitForStarted(120000)) << process.errorString().toStdString();
    ASSERT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 2);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_TRUE(err.contains(settings) && err.contains("Permission denied")) << err.toStdString();
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
}

// Journals kept from before the journal became a record of lines still take their renames back,
// newest first, and are left as they were.
TEST(CliUndoTest, UndoesAJournalOfTheEarlierForm)
{
    TempFolder dir;
    dir.writeFile("b", "first a");
    dir.writeFile("a", "first c");
    QByteArray bytes = R"({"format":"corvane-rename-journal","version":1,"renames":[)"
                       "\n";
    const QStringList renames{"a", "b", "c", "a", "d", "e"}; // a->b, then c->a, then d->e
    for (qsizetype i = 0; i < renames.size(); i += 2) {
        const QJsonObject rename{
            {"folder", dir.path()}, {"old", renames[i]}, {"new", renames[i + 1]}};
        bytes += QJsonDocument(rename).toJson(QJsonDocument::Compact) +
                 (i + 2 < renames.size() ? ",\n" : "\n");
    }
    const QString journal = dir.writeFile("journal.json", bytes + "]}\n");

    const CliRun run = runCli({"undo", journal});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out.split('\n', Qt::SkipEmptyParts),
              QStringList({"Undo (Error)\t" + dir.filePath("d") + "\t" + dir.filePath("e") +
                               " is missing: No such file or directory",
                           "Undo (OK)\t" + dir.filePath("c"), "Undo (OK)\t" + dir.filePath("a")}))
        << run.out.toStdString();
    EXPECT_EQ(dir.readFile("a"), "first a");
    EXPECT_EQ(dir.readFile("c"), "first c");
    EXPECT_FALSE(dir.exists("b"));
    EXPECT_EQ(dir.readFile("journal.json"), bytes + "]}\n");
    EXPECT_EQ(run.err, "2 file(s) restored. Unable to restore 1 file(s)\n");
}
