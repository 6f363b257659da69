#include "CliRunner.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

using corvane::test::TempFolder;

namespace {

QString settingsFile(const TempFolder &dir)
{
    return dir.writeFile("settings/Settings.ini", "[Settings]\nMinNumVal=0\n");
}

QStringList lines(const QString &text)
{
    return text.split('\n', Qt::SkipEmptyParts);
}

// Preview checks the batch as Apply would run it: each row that would fail is named on standard
// error with its problem and the exit status is 1; a name that hides its item is only a warning.
TEST(CliPreviewCheckTest, RowsThatWouldFailAreNamedBeforeAnyRename)
{
    struct Case
    {
        const char *name;
        QStringList files;
        QStringList method;
        int exit;
        QStringList problems;
    };
    const Case cases[] = {
        {"a shift is clean",
         {"1.jpg", "2.jpg", "3.jpg"},
         {"--method", "numeric", "--start", "2"},
         0,
         {}},
        {"two rows onto one name, the second fails",
         {"a1.txt", "a2.txt"},
         {"--method", "delete", "--from", "2", "--count", "1"},
         1,
         {"row 2: a2.txt -> a.txt: Row 1 gets the same new name."}},
        {"an item the batch does not list",
         {"a.txt", "x_a.txt"},
         {"--method", "prefix-suffix", "--prefix", "x_", "--filter", "a.txt"},
         1,
         {"row 1: a.txt -> x_a.txt: An item of this name already exists in the folder."}},
        {"a hidden name warns only",
         {"a.txt"},
         {"--method", "insert", "--text", ".", "--position", "1"},
         0,
         {"row 1: a.txt -> .a.txt: The new name starts with \".\": the item will be hidden."}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        for (const QString &file : c.files)
            dir.writeFile("f/" + file, file.toUtf8());
        QStringList arguments{"preview", "--settings", settingsFile(dir), "--sort", "name"};
        arguments << c.method << dir.filePath("f");
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.exitCode, c.exit) << run.err.toStdString();
        EXPECT_EQ(lines(run.err), c.problems);
        for (const QString &file : c.files)
            EXPECT_EQ(dir.readFile("f/" + file), file.toUtf8());
    }
}

TEST(CliPreviewCheckTest, NumberRepeatsGivesRepeatedNamesANumber)
{
    TempFolder dir;
    for (const char *name : {"song1.txt", "song2.txt", "song3.txt"})
        dir.writeFile(QStringLiteral("f/") + name, name);
    const QStringList arguments{"--settings", settingsFile(dir), "--sort", "name",    "--method",
                                "delete",     "--from",          "5",      "--count", "1"};
    const CliRun plain =
        runCli(QStringList{"preview"} + arguments + QStringList{dir.filePath("f")});
    EXPECT_EQ(plain.exitCode, 1) << plain.err.toStdString();

    const CliRun numbered = runCli(QStringList{"apply"} + arguments +
                                   QStringList{"--number-repeats", dir.filePath("f")});
    EXPECT_EQ(numbered.exitCode, 0) << numbered.err.toStdString();
    EXPECT_EQ(dir.readFile("f/song.txt"), "song1.txt");
    EXPECT_EQ(dir.readFile("f/song (2).txt"), "song2.txt");
    EXPECT_EQ(dir.readFile("f/song (3).txt"), "song3.txt");
}

} // namespace
