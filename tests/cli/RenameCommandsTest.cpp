#include "RenameCommands.h"
#include "CliRunner.h"
#include "MediaFixtures.h"
#include "TempFolder.h"
#include "discovery/FileGrid.h"
#include "discovery/FolderListing.h"
#include "engine/MethodParameters.h"
#include "engine/MethodTable.h"
#include "engine/RenameSession.h"
#include "settings/ProgramSettings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace corvane;
using corvane::test::TempFolder;

namespace {

QStringList lines(const QString &text)
{
    return text.split('\n', Qt::SkipEmptyParts);
}

QString settingsFile(const TempFolder &dir)
{
    // Each test reads its own settings file, so tests never share the program's own.
    return dir.writeFile("settings/Settings.ini", "[Settings]\nMinNumVal=0\n");
}

// What the window shows for the same folder and parameters, through the same core calls.
QStringList windowPreview(const QString &folder, MethodParameters parameters)
{
    FileGrid grid;
    SearchOptions search;
    search.folder = folder;
    FolderListing listing(search);
    listing.runToEnd(grid);
    RenameSession session;
    session.folderSelected(folder);
    session.listed();
    const ProgramSettings settings;
    session.preview(grid, parameters, settings);
    QStringList result;
    for (const CFile &record : session.RenameRecords())
        result << record.OriginalFile + '\t' + record.NewFile;
    return result;
}

} // namespace

TEST(CliListTest, PrintsTheGridRowsWithTheirCells)
{
    TempFolder dir;
    dir.writeFile("music/a.mp3", QByteArray(1025, 'x'));
    dir.writeFile("music/sub/b.txt");
    dir.writeFile("music/.hidden.txt");
    const QString settings = settingsFile(dir);
    const QString music = dir.filePath("music");

    CliRun run = runCli({"list", "--settings", settings, music});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QStringList rows = lines(run.out);
    ASSERT_EQ(rows.size(), 1) << run.out.toStdString();
    const QStringList cells = rows[0].split('\t');
    ASSERT_EQ(cells.size(), 6);
    EXPECT_EQ(cells[0], "a.mp3");
    EXPECT_EQ(cells[1], "2 KB");
    EXPECT_EQ(cells[4], QDir::cleanPath(music));
    EXPECT_EQ(cells[5], "mp3");

    run = runCli(
        {"list", "--settings", settings, "--recurse", "--hidden", "--sort", "name:desc", music});
    ASSERT_EQ(run.exitCode, 0);
    rows = lines(run.out);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0].startsWith("b.txt\t"));
    EXPECT_TRUE(rows[2].startsWith(".hidden.txt\t"));

    run = runCli({"list", "--settings", settings, "--folders", music});
    EXPECT_EQ(lines(run.out).value(0).section('\t', 0, 0), "sub");
}

// Without --sort or --rows the rows are printed as the listing hands them over, a few dozen at a
// time; with --rows the whole grid is listed first. Both must print the same rows.
TEST(CliListTest, RowsPrintedAsTheyAreListedAreTheWholeListing)
{
    TempFolder dir;
    for (int i = 0; i < 70; ++i)
        dir.writeFile(QStringLiteral("tree/f%1.txt").arg(i));
    for (int i = 0; i < 40; ++i)
        dir.writeFile(QStringLiteral("tree/sub%1/g%2.jpg").arg(i % 3).arg(i));
    const QString settings = settingsFile(dir);
    const QString tree = dir.filePath("tree");

    for (const QStringList &extra : {QStringList{}, QStringList{"--json"}}) {
        const CliRun streamed = runCli(QStringList{"list", "--settings", settings, "--recurse"} +
                                       extra + QStringList{tree});
        const CliRun whole =
            runCli(QStringList{"list", "--settings", settings, "--recurse", "--rows", "1-110"} +
                   extra + QStringList{tree});
        ASSERT_EQ(streamed.exitCode, 0) << streamed.err.toStdString();
        ASSERT_EQ(whole.exitCode, 0) << whole.err.toStdString();
        EXPECT_EQ(lines(streamed.out).size(), 110);
        EXPECT_EQ(streamed.out, whole.out);
    }
}

TEST(CliPreviewTest, PrintsTheSameNamesAsTheWindowAndChangesNothing)
{
    TempFolder dir;
    for (const char *name : {"a.txt", "b.txt", "c.jpg"})
        dir.writeFile(QString("pics/") + name);
    const QString settings = settingsFile(dir);
    const QString pics = QDir::cleanPath(dir.filePath("pics")) + "/";

    MethodParameters parameters = defaultMethodParameters(ProgramSettings());
    parameters.selectedTab = MethodTab::ReplaceRemove;
    parameters.replaceRemove.txtReplaceThis = ".";
    parameters.replaceRemove.txtReplaceWith = "_";
    parameters.replaceRemove.chkAllOccurance = true;

    const CliRun run = runCli({"preview", "--settings", settings, "--method", "replace", "--find",
                               ".", "--with", "_", "--all", pics});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(lines(run.out), windowPreview(pics, parameters));
    EXPECT_EQ(lines(run.out).size(), 3);
    EXPECT_TRUE(dir.exists("pics/a.txt"));

    const CliRun ticked = runCli({"preview", "--settings", settings, "--method", "prefix-suffix",
                                  "--prefix", "x", "--sort", "name", "--rows", "2-3", pics});
    EXPECT_EQ(lines(ticked.out), (QStringList{"b.txt\txb.txt", "c.jpg\txc.jpg"}));
}

TEST(CliPreviewTest, ARegularExpressionInsertsItsGroups)
{
    TempFolder dir;
    for (const char *name : {"IMG_0801.jpg", "IMG_0802.jpg", "notes.txt"})
        dir.writeFile(QString("pics/") + name);
    const CliRun run = runCli({"preview", "--settings", settingsFile(dir), "--method", "replace",
                               "--regex", "--find", "img_(\\d+)", "--with", "Holiday $1", "--sort",
                               "name", dir.filePath("pics")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(lines(run.out),
              (QStringList{"IMG_0801.jpg\tHoliday 0801.jpg", "IMG_0802.jpg\tHoliday 0802.jpg",
                           "notes.txt\tnotes.txt"}));
}

TEST(CliPreviewTest, DatesFromCaptureOrModificationTimes)
{
    TempFolder dir;
    dir.writeFile("pics/photo.jpg", corvane::test::jpegWithExifTime("2026:12:05 14:03:59"));
    QFile notes(dir.writeFile("pics/notes.txt", "x"));
    ASSERT_TRUE(notes.open(QIODevice::ReadWrite));
    ASSERT_TRUE(notes.setFileTime(QDateTime(QDate(2024, 3, 2), QTime(10, 20, 30), Qt::UTC),
                                  QFileDevice::FileModificationTime));
    notes.close();
    const QStringList args = {"preview",  "--settings", settingsFile(dir),
                              "--method", "date",       "--part1",
                              "YYYY",     "--sep1",     "-",
                              "--part2",  "MM",         "--sep2",
                              "-",        "--part3",    "DD",
                              "--time",   "hhnn",       "--time-sep",
                              "_",        "--sort",     "name",
                              "--source"};
    // A file without a capture time is a problem of the plan: left unchanged by default, named
    // from its modification time when asked (with a warning), or the end of the preview.
    const CliRun taken = runCli(args + QStringList{"taken", dir.filePath("pics")});
    EXPECT_EQ(taken.exitCode, 1);
    EXPECT_EQ(lines(taken.out),
              (QStringList{"notes.txt\tnotes.txt", "photo.jpg\t2026-12-05_1403.jpg"}));
    EXPECT_EQ(taken.err,
              "row 1: notes.txt -> notes.txt: No capture time: the name is left unchanged.\n");
    const CliRun modified =
        runCli(args + QStringList{"taken", "--missing", "use-modified", dir.filePath("pics")});
    EXPECT_EQ(modified.exitCode, 0);
    EXPECT_EQ(lines(modified.out),
              (QStringList{"notes.txt\t2024-03-02_1020.txt", "photo.jpg\t2026-12-05_1403.jpg"}));
    EXPECT_EQ(modified.err, "row 1: notes.txt -> 2024-03-02_1020.txt: No capture time: the name "
                            "is made from the modification time.\n");
    const CliRun stopped =
        runCli(args + QStringList{"taken", "--missing", "stop", dir.filePath("pics")});
    EXPECT_EQ(stopped.exitCode, 2);
    EXPECT_TRUE(stopped.out.isEmpty());
    EXPECT_TRUE(stopped.err.contains("notes.txt: no capture time.")) << stopped.err.toStdString();

    // In a batch of steps, the step that lacks the data leaves the name as the others make it,
    // and says so.
    const CliRun steps =
        runCli(QStringList{"preview", "--method", "prefix-suffix", "--prefix", "x-", "--then"} +
               args.mid(1) + QStringList{"taken", dir.filePath("pics")});
    EXPECT_EQ(steps.exitCode, 0);
    EXPECT_EQ(lines(steps.out),
              (QStringList{"notes.txt\tx-notes.txt", "photo.jpg\t2026-12-05_1403.jpg"}));
    EXPECT_EQ(steps.err, "row 1: notes.txt -> x-notes.txt: No capture time: one step left the "
                         "name as it was.\n");

    // Apply leaves it as it is and says so.
    const CliRun applied = runCli(QStringList{"apply", "--no-history"} + args.mid(1) +
                                  QStringList{"taken", dir.filePath("pics")});
    EXPECT_EQ(applied.exitCode, 0) << applied.err.toStdString();
    EXPECT_TRUE(applied.out.endsWith(
        "1 file(s) renamed successfully. 1 file left unchanged: no capture time.\n"))
        << applied.out.toStdString();
    EXPECT_FALSE(applied.out.contains("notes.txt]")) << applied.out.toStdString();
    EXPECT_TRUE(dir.exists("pics/notes.txt"));
    EXPECT_TRUE(dir.exists("pics/2026-12-05_1403.jpg"));
    const CliRun bad = runCli(args + QStringList{"exif", dir.filePath("pics")});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.err.contains("expected fixed, modified or taken")) << bad.err.toStdString();
}

TEST(CliPreviewTest, SortByNameIsNaturalAsInTheWindow)
{
    TempFolder dir;
    const QString settings = settingsFile(dir);
    for (const char *name : {"Track10.mp3", "Zed.TXT", "Track2.mp3", "a.txt"})
        dir.writeFile(QString("f/") + name);
    const CliRun run = runCli({"preview", "--settings", settings, "--method", "prefix-suffix",
                               "--prefix", "x", "--sort", "name", dir.filePath("f")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(lines(run.out), (QStringList{"a.txt\txa.txt", "Track2.mp3\txTrack2.mp3",
                                           "Track10.mp3\txTrack10.mp3", "Zed.TXT\txZed.TXT"}));
}

// Preview and apply list without sizes and times, except where --sort needs them.
TEST(CliPreviewTest, SortingBySizeOrTimeStillSeesThem)
{
    TempFolder dir;
    const QString settings = settingsFile(dir);
    const QString folder = dir.filePath("f");
    const struct
    {
        const char *name;
        int bytes;
        int daysOld;
    } files[] = {{"b.txt", 5000, 1}, {"a.txt", 1, 3}, {"c.txt", 3000, 2}};
    for (const auto &f : files) {
        QFile file(dir.writeFile(QString("f/") + f.name, QByteArray(f.bytes, 'x')));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addDays(-f.daysOld),
                                     QFileDevice::FileModificationTime));
    }
    const struct
    {
        const char *sort;
        QStringList order;
    } cases[] = {{"size", {"a.txt", "c.txt", "b.txt"}},
                 {"size:desc", {"b.txt", "c.txt", "a.txt"}},
                 {"modified", {"a.txt", "c.txt", "b.txt"}},
                 {"name", {"a.txt", "b.txt", "c.txt"}}};
    for (const auto &c : cases) {
        const CliRun run = runCli({"preview", "--settings", settings, "--method", "prefix-suffix",
                                   "--prefix", "x", "--sort", c.sort, folder});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        QStringList order;
        for (const QString &line : lines(run.out))
            order << line.section('\t', 0, 0);
        EXPECT_EQ(order, c.order) << c.sort;
    }
}

TEST(CliPreviewTest, RefusedParametersGiveTheWindowsMessageAndExitTwo)
{
    TempFolder dir;
    dir.writeFile("f/a.txt");
    const QString settings = settingsFile(dir);
    const QString folder = dir.filePath("f");
    struct Case
    {
        QStringList method;
        QString message;
    };
    const Case cases[] = {
        {{"--method", "insert"}, "Insert String must be entered."},
        {{"--method", "replace"}, "Replace this text must be entered."},
        {{"--method", "prefix-suffix", "--prefix", "  "},
         "Prefix or Suffix string must be entered."},
        {{"--method", "general", "--extension", " "}, "Extension must be entered."},
        {{"--method", "id3-mask", "--mask", " "}, "ID3 Mask String must be entered."},
        {{"--method", "date", "--step", ""}, "Unable to generate new file name.\n\n"},
        {{"--method", "replace", "--regex", "--find", "a("},
         "Unable to generate new file name.\n\nThe regular expression is not valid"},
    };
    for (const Case &c : cases) {
        const CliRun run =
            runCli(QStringList{"preview", "--settings", settings} + c.method + QStringList{folder});
        EXPECT_EQ(run.exitCode, 2) << c.method.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith(c.message)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_EQ(runCli({"preview", "--settings", settings, "--method", "insert", "--text", "x",
                      dir.filePath("none")})
                  .exitCode,
              2);
    EXPECT_EQ(runCli({"list", "--settings", settings, "--sort", "colour", folder}).exitCode, 2);
    EXPECT_EQ(runCli({"list", "--settings", settings, "--rows", "3-1", folder}).exitCode, 2);
}

TEST(CliApplyTest, AClashFailsThatRowOnlyAndTheJournalUndoesTheRest)
{
    TempFolder dir;
    dir.writeFile("f/a.txt", "a");
    dir.writeFile("f/b.txt", "b");
    dir.writeFile("f/x_b.txt", "already there");
    const QString settings = settingsFile(dir);
    const QString folder = dir.filePath("f");
    const QString journal = dir.filePath("journal.json");

    const CliRun run =
        runCli({"apply", "--settings", settings, "--method", "prefix-suffix", "--prefix", "x_",
                "--filter", "?.txt", "--sort", "name", "--journal", journal, folder});
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith("Corvane 2005  File Renaming Log... \n"))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("] -> [" + dir.filePath("f/x_a.txt") + "] = OK\n"));
    EXPECT_TRUE(run.out.contains("] -> [" + dir.filePath("f/x_b.txt") + "] = ERROR : "));
    EXPECT_TRUE(run.out.contains("1 file(s) renamed successfully. Unable to rename 1 file(s)"));
    EXPECT_FALSE(run.out.contains('\r'));
    EXPECT_EQ(dir.readFile("f/x_b.txt"), "already there");
    EXPECT_EQ(dir.readFile("f/b.txt"), "b");
    EXPECT_EQ(dir.readFile("f/x_a.txt"), "a");

    // The folder changes before the undo: another file appears, which the undo leaves alone.
    dir.writeFile("f/new.txt", "new");
    const CliRun undo = runCli({"undo", "--settings", settings, journal});
    EXPECT_EQ(undo.exitCode, 0) << undo.out.toStdString();
    EXPECT_EQ(lines(undo.out), QStringList{"Undo (OK)\t" + dir.filePath("f/a.txt")});
    EXPECT_EQ(dir.readFile("f/a.txt"), "a");
    EXPECT_EQ(dir.readFile("f/new.txt"), "new");
    EXPECT_EQ(dir.readFile("f/x_b.txt"), "already there");
}

TEST(CliApplyTest, ANameTheRegularExpressionGivesUpOnFailsThatRow)
{
    TempFolder dir;
    const QString longName = QString(40, 'a') + "!.txt";
    dir.writeFile("f/" + longName, "long");
    dir.writeFile("f/b.txt", "b");
    const CliRun run =
        runCli({"apply", "--settings", settingsFile(dir), "--method", "replace", "--regex",
                "--find", "(\\w+\\s?)*$", "--with", "x", "--sort", "name", dir.filePath("f")});
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("/f/" + longName +
                                 "] = ERROR : The regular expression "
                                 "\"(\\w+\\s?)*$\" gives up on this name"))
        << run.out.toStdString();
    EXPECT_EQ(dir.readFile("f/" + longName), "long");
    EXPECT_EQ(dir.readFile("f/x.txt"), "b");
}

TEST(CliApplyTest, SubfolderItemsAreRenamedWhereTheyLie)
{
    TempFolder dir;
    dir.writeFile("f/one.txt", "1");
    dir.writeFile("f/deeper/two.txt", "2");
    const QString settings = settingsFile(dir);
    const QString journal = dir.filePath("j.json");

    const CliRun run = runCli({"apply", "--settings", settings, "--recurse", "--method", "general",
                               "--name-case", "upper", "--journal", journal, dir.filePath("f")});
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_EQ(dir.readFile("f/ONE.txt"), "1");
    EXPECT_EQ(dir.readFile("f/deeper/TWO.txt"), "2");

    ASSERT_EQ(runCli({"undo", journal}).exitCode, 0);
    EXPECT_EQ(dir.readFile("f/deeper/two.txt"), "2");
    EXPECT_EQ(dir.readFile("f/one.txt"), "1");
}

TEST(CliApplyTest, AJournalThatCannotBeWrittenStopsTheApplyBeforeAnyRename)
{
    TempFolder dir;
    dir.writeFile("files/a.txt");
    const QString journal = dir.filePath("missing-folder/journal.json");

    const CliRun run =
        runCli({"apply", "--settings", settingsFile(dir), "--method", "prefix-suffix", "--prefix",
                "x", "--journal", journal, dir.filePath("files")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(journal)) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(dir.exists("files/a.txt"));
    EXPECT_FALSE(dir.exists("files/xa.txt"));
}

// A stop during a long apply comes between two renames; the journal then holds exactly the
// renames made, and undoes them.
TEST(CliApplyTest, AnInterruptedApplyStillJournalsWhatItRenamed)
{
    TempFolder dir;
    const int count = 500;
    const int stopAfter = 123;
    for (int i = 0; i < count; ++i)
        dir.writeFile("files/" + QString::number(i));
    const QString folder = dir.filePath("files");
    const QString journal = dir.filePath("journal.json");

    QString log;
    QString errors;
    QTextStream out(&log);
    QTextStream err(&errors);
    const int exitCode =
        cli::runApply({"apply", "--settings", settingsFile(dir), "--method", "prefix-suffix",
                       "--prefix", "p", "--journal", journal, folder},
                      out, err, [&](int renamesDone) { return renamesDone == stopAfter; });
    out.flush();
    err.flush();

    EXPECT_EQ(exitCode, 1);
    EXPECT_TRUE(errors.contains(
        QStringLiteral("interrupted after %1 of %2 renames").arg(stopAfter).arg(count)))
        << errors.toStdString();
    const QStringList renamed = QDir(folder).entryList({"p*"}, QDir::Files | QDir::NoDotAndDotDot);
    EXPECT_EQ(renamed.size(), stopAfter);
    // The log tells what was done before the stop: each rename and the summary.
    EXPECT_EQ(log.count("] = OK\n"), renamed.size());
    EXPECT_TRUE(log.endsWith(QString::number(renamed.size()) + " file(s) renamed successfully.\n"))
        << log.right(200).toStdString();

    const CliRun undo = runCli({"undo", journal});
    EXPECT_EQ(undo.exitCode, 0) << undo.err.toStdString();
    EXPECT_EQ(lines(undo.out).size(), renamed.size());
    EXPECT_TRUE(QDir(folder).entryList({"p*"}, QDir::Files).isEmpty());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), count);
}
