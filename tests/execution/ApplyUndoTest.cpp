#include "RunToEnd.h"
#include "execution/RenameLog.h"

#include "discovery/FileGrid.h"
#include "engine/MethodParameters.h"
#include "engine/MethodTable.h"
#include "engine/RenameSession.h"
#include "settings/ProgramSettings.h"

#include "FixedClock.h"
#include "TempFolder.h"

#include <QDir>
#include <QFile>

#include <memory>

#include <gtest/gtest.h>

using namespace corvane;
using namespace corvane::test;

namespace {

using corvane::test::FixedClock;

constexpr ColorValue kForeColor = 0x123456;

// A folder on disk, the grid rows that list it and the records of a preview over them.
class Renaming : public ::testing::Test
{
protected:
    Renaming()
    {
        settings.ForeColor = kForeColor;
        parameters = defaultMethodParameters(settings);
    }

    // The folder of an item, as the listing puts it into "Location": no trailing "/".
    QString folderOf(const QString &relativeFolder) const
    {
        return QDir::cleanPath(disk().path() + relativeFolder);
    }

    int addRow(const QString &relativeFolder, const QString &name)
    {
        GridRow row;
        row.fileName = name;
        row.check = GridRow::Check::Unchecked;
        row.location = folderOf(relativeFolder);
        grid.appendRow(row);
        return grid.rows();
    }

    // A listed row that is to be renamed.
    int rename(const QString &relativeFolder, const QString &name, const QString &newName)
    {
        const int r = addRow(relativeFolder, name);
        grid.setCheck(r, GridRow::Check::Checked);
        records.Add(CFile{name, newName, r, folderOf(relativeFolder)});
        return r;
    }

    ApplyOutcome apply() { return applyRenameRecords(records, grid, parameters, settings, clock); }
    ExecutionOutcome undo() { return undoRenameRecords(records, grid, settings); }

    QStringList onDisk(const QString &relativeFolder = ".") const
    {
        return QDir(disk().filePath(relativeFolder))
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }

    QString cell(int r, int column) const { return grid.cellText(r, column); }
    std::optional<ColorValue> color(int r) const
    {
        return grid.cellColor(r, FileGrid::NewFileName);
    }

    QStringList logLines(const ApplyOutcome &outcome) const
    {
        QStringList lines;
        for (const QString &line : outcome.logText.split("\r\n")) {
            if (line.startsWith("Renamed ["))
                lines << QString(line).replace(disk().path(), "~/");
        }
        return lines;
    }

    // A fresh folder, grid and record list, for the next case of a table.
    void restart()
    {
        folder = std::make_unique<test::TempFolder>();
        grid.clear();
        records = CFiles();
    }
    const test::TempFolder &disk() const { return *folder; }

    std::unique_ptr<test::TempFolder> folder = std::make_unique<test::TempFolder>();
    FileGrid grid;
    CFiles records;
    ProgramSettings settings;
    MethodParameters parameters = defaultMethodParameters(settings);
    FixedClock clock;
};

TEST_F(Renaming, RenamesEachRecordAndMarksItsRow)
{
    disk().writeFile("a.txt", "a");
    disk().writeFile("b.txt", "b");
    disk().writeFile("c.txt", "c");
    const int a = rename(".", "a.txt", "1.txt");
    const int b = addRow(".", "b.txt");
    const int c = rename(".", "c.txt", "3.txt");

    const ApplyOutcome outcome = apply();

    EXPECT_TRUE(outcome.ran);
    EXPECT_EQ(onDisk(), (QStringList{"1.txt", "3.txt", "b.txt"}));
    EXPECT_EQ(disk().readFile("1.txt"), "a");
    EXPECT_EQ(cell(a, FileGrid::FileName), "1.txt");
    EXPECT_EQ(cell(a, FileGrid::NewFileName), "Rename File (OK)");
    EXPECT_EQ(cell(b, FileGrid::FileName), "b.txt");
    EXPECT_EQ(cell(b, FileGrid::NewFileName), "");
    EXPECT_EQ(cell(c, FileGrid::NewFileName), "Rename File (OK)");
    EXPECT_EQ(color(b), kForeColor);
    EXPECT_EQ(outcome.RenamedCount, 2);
    EXPECT_EQ(outcome.FailedCount, 0);
    EXPECT_EQ(outcome.statusTexts,
              (QStringList{"", "Renaming Files...", "2 file(s) renamed successfully."}));
    EXPECT_EQ(logLines(outcome), (QStringList{"Renamed [~/a.txt] -> [~/1.txt] = OK",
                                              "Renamed [~/c.txt] -> [~/3.txt] = OK"}));
    EXPECT_TRUE(outcome.logText.endsWith(
        "\r\n\r\n--> Completed Renaming Files at 05-Dec-2026 03:57 PM\r\n\r\n"
        "2 file(s) renamed successfully."));
    EXPECT_EQ(records.Count(), 2);

    const ExecutionOutcome undone = undo();

    EXPECT_EQ(onDisk(), (QStringList{"a.txt", "b.txt", "c.txt"}));
    EXPECT_EQ(disk().readFile("a.txt"), "a");
    EXPECT_EQ(cell(a, FileGrid::FileName), "a.txt");
    EXPECT_EQ(cell(a, FileGrid::NewFileName), "Undo (OK)");
    EXPECT_EQ(cell(c, FileGrid::NewFileName), "Undo (OK)");
    EXPECT_EQ(undone.statusTexts,
              (QStringList{"", "Undoing Rename Files...", "2 file(s) restored."}));
}

TEST_F(Renaming, ClashLeavesBothItemsAndDropsTheRecord)
{
    disk().writeFile("a.txt", "a");
    disk().writeFile("b.txt", "b");
    const int a = rename(".", "a.txt", "b.txt");
    addRow(".", "b.txt");

    const ApplyOutcome outcome = apply();

    EXPECT_EQ(disk().readFile("a.txt"), "a");
    EXPECT_EQ(disk().readFile("b.txt"), "b");
    EXPECT_EQ(cell(a, FileGrid::NewFileName), "Rename File (Error)");
    EXPECT_EQ(color(a), kColorRed);
    EXPECT_EQ(cell(a, FileGrid::FileName), "a.txt");
    // The check found the clash, so the rename was not even tried.
    EXPECT_EQ(logLines(outcome), QStringList{"Renamed [~/a.txt] -> [~/b.txt] = ERROR : An item of "
                                             "this name already exists in the folder."});
    EXPECT_EQ(outcome.summary, " Unable to rename 1 file(s)");
    EXPECT_TRUE(outcome.logText.endsWith("\r\n\r\n Unable to rename 1 file(s)"));
    EXPECT_EQ(records.Count(), 0);

    const ExecutionOutcome undone = undo();
    EXPECT_EQ(undone.RenamedCount + undone.FailedCount, 0);
    EXPECT_EQ(undone.summary, "");
    EXPECT_EQ(disk().readFile("a.txt"), "a");
    EXPECT_EQ(disk().readFile("b.txt"), "b");
    // Undo repaints only the rows it puts back: the failure of the Apply stays red.
    EXPECT_EQ(color(a), kColorRed);
}

// A row whose new name is its old name has nothing to rename: it is not renamed, counted or
// logged as renamed, and its result says so.
TEST_F(Renaming, ARowThatKeepsItsNameIsUnchangedNotRenamed)
{
    disk().writeFile("a.txt", "a");
    disk().writeFile("same.txt", "s");
    const int a = rename("/", "a.txt", "b.txt");
    const int same = rename("/", "same.txt", "same.txt");

    const ApplyOutcome outcome = apply();

    EXPECT_EQ(cell(a, FileGrid::NewFileName), "Rename File (OK)");
    EXPECT_EQ(cell(same, FileGrid::NewFileName), "Unchanged");
    EXPECT_EQ(outcome.RenamedCount, 1);
    EXPECT_EQ(outcome.FailedCount, 0);
    EXPECT_EQ(logLines(outcome), QStringList{"Renamed [~/a.txt] -> [~/b.txt] = OK"});
    EXPECT_EQ(outcome.summary,
              "1 file(s) renamed successfully. 1 file(s) already have their new names.");
    EXPECT_EQ(onDisk(), (QStringList{"b.txt", "same.txt"}));
    EXPECT_EQ(undo().RenamedCount, 1);
    EXPECT_EQ(onDisk(), (QStringList{"a.txt", "same.txt"}));
}

TEST_F(Renaming, EachRecordIsTriedOnce)
{
    struct Case
    {
        const char *name;
        std::vector<std::pair<QString, QString>> renames;
        QStringList results;
        QStringList after;
    };
    const Case cases[] = {
        {"two rows, one new name",
         {{"a", "x"}, {"b", "x"}},
         {"Rename File (OK)", "Rename File (Error)"},
         {"b", "x"}},
        // b moves away first, then a takes its name.
        {"chain", {{"a", "b"}, {"b", "c"}}, {"Rename File (OK)", "Rename File (OK)"}, {"b", "c"}},
        {"swap", {{"a", "b"}, {"b", "a"}}, {"Rename File (OK)", "Rename File (OK)"}, {"a", "b"}},
        {"name holding a slash",
         {{"a", "b/a"}, {"b", "c"}},
         {"Rename File (Error)", "Rename File (OK)"},
         {"a", "c"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        for (const auto &[from, to] : c.renames) {
            disk().writeFile(from, from.toUtf8());
            rename(".", from, to);
        }

        apply();

        QStringList results;
        for (int r = 1; r <= grid.rows(); ++r)
            results << cell(r, FileGrid::NewFileName);
        EXPECT_EQ(results, c.results);
        EXPECT_EQ(onDisk(), c.after);
        for (int r = 1; r <= grid.rows(); ++r)
            EXPECT_TRUE(disk().exists(cell(r, FileGrid::FileName))) << "row " << r;
    }
}

TEST_F(Renaming, UndoTakesAChainApartNewestFirst)
{
    disk().writeFile("a", "first");
    disk().writeFile("c", "second");
    rename(".", "a", "b");
    rename(".", "c", "a");

    ASSERT_EQ(apply().RenamedCount, 2);
    ASSERT_EQ(disk().readFile("a"), "second");

    const ExecutionOutcome undone = undo();

    EXPECT_EQ(undone.RenamedCount, 2);
    EXPECT_EQ(onDisk(), (QStringList{"a", "c"}));
    EXPECT_EQ(disk().readFile("a"), "first");
    EXPECT_EQ(disk().readFile("c"), "second");
}

TEST_F(Renaming, ItemsInSubfoldersAreRenamedLoggedAndUndoneWhereTheyLie)
{
    disk().writeFile("a.txt", "top");
    disk().writeFile("one/a.txt", "one");
    disk().writeFile("one/two/a.txt", "two");
    rename(".", "a.txt", "x.txt");
    rename("one", "a.txt", "x.txt");
    rename("one/two", "a.txt", "x.txt");

    const ApplyOutcome outcome = apply();

    EXPECT_EQ(outcome.RenamedCount, 3);
    EXPECT_EQ(disk().readFile("one/x.txt"), "one");
    EXPECT_EQ(disk().readFile("one/two/x.txt"), "two");
    EXPECT_EQ(logLines(outcome),
              (QStringList{"Renamed [~/a.txt] -> [~/x.txt] = OK",
                           "Renamed [~/one/a.txt] -> [~/one/x.txt] = OK",
                           "Renamed [~/one/two/a.txt] -> [~/one/two/x.txt] = OK"}));

    EXPECT_EQ(undo().RenamedCount, 3);
    EXPECT_EQ(disk().readFile("a.txt"), "top");
    EXPECT_EQ(disk().readFile("one/a.txt"), "one");
    EXPECT_EQ(disk().readFile("one/two/a.txt"), "two");
    EXPECT_EQ(onDisk("one"), (QStringList{"a.txt", "two"}));
}

TEST_F(Renaming, ItemsInsideARenamedFolderFollowIt)
{
    // A folder listing with subfolders, parents listed before or after their children.
    for (const bool parentFirst : {true, false}) {
        SCOPED_TRACE(parentFirst ? "parent first" : "children first");
        restart();
        disk().writeFile("A/B/C/file", "deep");
        disk().makeFolder("A/D");
        // A neighbour whose name begins like the renamed folder stays where it is.
        disk().makeFolder("A-2/x");
        const int neighbour = addRow("A-2", "x");

        int a = 0, b = 0, c = 0, d = 0;
        if (parentFirst) {
            a = rename(".", "A", "A1");
            b = rename("A", "B", "B1");
            c = rename("A/B", "C", "C1");
            d = addRow("A", "D");
        } else {
            c = rename("A/B", "C", "C1");
            d = addRow("A", "D");
            b = rename("A", "B", "B1");
            a = rename(".", "A", "A1");
        }

        const ApplyOutcome outcome = apply();

        EXPECT_EQ(outcome.RenamedCount, 3);
        EXPECT_EQ(disk().readFile("A1/B1/C1/file"), "deep");
        EXPECT_EQ(onDisk(), (QStringList{"A-2", "A1"}));
        EXPECT_EQ(cell(neighbour, FileGrid::Location), folderOf("A-2"));
        EXPECT_EQ(cell(a, FileGrid::Location), folderOf("."));
        EXPECT_EQ(cell(b, FileGrid::Location), folderOf("A1"));
        EXPECT_EQ(cell(c, FileGrid::Location), folderOf("A1/B1"));
        EXPECT_EQ(cell(d, FileGrid::Location), folderOf("A1"));
        const QStringList expected =
            parentFirst
                ? QStringList{"Renamed [~/A] -> [~/A1] = OK", "Renamed [~/A1/B] -> [~/A1/B1] = OK",
                              "Renamed [~/A1/B1/C] -> [~/A1/B1/C1] = OK"}
                : QStringList{"Renamed [~/A/B/C] -> [~/A/B/C1] = OK",
                              "Renamed [~/A/B] -> [~/A/B1] = OK", "Renamed [~/A] -> [~/A1] = OK"};
        EXPECT_EQ(logLines(outcome), expected);

        const ExecutionOutcome undone = undo();

        EXPECT_EQ(undone.RenamedCount, 3);
        EXPECT_EQ(undone.FailedCount, 0);
        EXPECT_EQ(disk().readFile("A/B/C/file"), "deep");
        EXPECT_EQ(onDisk("A"), (QStringList{"B", "D"}));
        EXPECT_EQ(cell(c, FileGrid::Location), folderOf("A/B"));
        EXPECT_EQ(cell(d, FileGrid::Location), folderOf("A"));
        for (const int r : {a, b, c})
            EXPECT_EQ(cell(r, FileGrid::NewFileName), "Undo (OK)") << "row " << r;
    }
}

TEST_F(Renaming, UndoFindsItsRowsAfterANewListing)
{
    disk().writeFile("a", "a");
    disk().writeFile("b", "b");
    disk().writeFile("sub/c", "c");
    rename(".", "a", "a1");
    rename(".", "b", "b1");
    rename("sub", "c", "c1");
    ASSERT_EQ(apply().RenamedCount, 3);

    // The new listing puts the items in another order, with an extra row in front.
    grid.clear();
    addRow(".", "zzz");
    const int c = addRow("sub", "c1");
    const int b = addRow(".", "b1");
    const int a = addRow(".", "a1");

    const ExecutionOutcome undone = undo();

    EXPECT_EQ(undone.RenamedCount, 3);
    EXPECT_EQ(cell(1, FileGrid::NewFileName), "");
    EXPECT_EQ(cell(1, FileGrid::FileName), "zzz");
    for (const auto &[r, name] : {std::pair{a, "a"}, {b, "b"}, {c, "c"}}) {
        EXPECT_EQ(cell(r, FileGrid::FileName), name);
        EXPECT_EQ(cell(r, FileGrid::NewFileName), "Undo (OK)");
    }
    EXPECT_EQ(disk().readFile("sub/c"), "c");
}

TEST_F(Renaming, UndoReportsItemsChangedOutsideAndGoesOn)
{
    disk().writeFile("a", "a");
    disk().writeFile("b", "b");
    disk().writeFile("c", "c");
    const int a = rename(".", "a", "a1");
    const int b = rename(".", "b", "b1");
    const int c = rename(".", "c", "c1");
    ASSERT_EQ(apply().RenamedCount, 3);
    ASSERT_TRUE(QFile::rename(disk().filePath("b1"), disk().filePath("elsewhere")));

    const ExecutionOutcome undone = undo();

    EXPECT_EQ(undone.summary, "2 file(s) restored. Unable to restore 1 file(s)");
    EXPECT_EQ(cell(b, FileGrid::NewFileName), "Undo (Error)");
    EXPECT_EQ(color(b), kColorRed);
    EXPECT_EQ(cell(b, FileGrid::FileName), "b1");
    EXPECT_EQ(cell(a, FileGrid::NewFileName), "Undo (OK)");
    EXPECT_EQ(cell(c, FileGrid::NewFileName), "Undo (OK)");
    EXPECT_EQ(color(a), kForeColor);
    EXPECT_EQ(onDisk(), (QStringList{"a", "c", "elsewhere"}));
    EXPECT_EQ(records.Count(), 3);
}

TEST_F(Renaming, SummaryOfOkAndFailedRenames)
{
    for (const char *name : {"a", "b", "c", "d", "taken"})
        disk().writeFile(name, name);
    rename(".", "a", "a1");
    rename(".", "b", "taken");
    rename(".", "c", "c1");
    rename(".", "d", "d1");

    const ApplyOutcome outcome = apply();

    EXPECT_EQ(outcome.summary, "3 file(s) renamed successfully. Unable to rename 1 file(s)");
    EXPECT_EQ(outcome.statusTexts.last(), outcome.summary);
    EXPECT_EQ(records.Count(), 3);
    EXPECT_EQ(renameSummary(0, 0), "");
    EXPECT_EQ(renameSummary(0, 2), " Unable to rename 2 file(s)");
}

TEST_F(Renaming, RecordsTheRenamesAJournalNeeds)
{
    disk().writeFile("A/f", "f");
    rename(".", "A", "A1");
    rename("A", "f", "g");

    const ApplyOutcome outcome = apply();

    ASSERT_EQ(outcome.renames.size(), 2u);
    EXPECT_EQ(outcome.renames[0].folder, folderOf("."));
    EXPECT_EQ(outcome.renames[1].folder, folderOf("A1"));
    EXPECT_EQ(outcome.renames[1].originalName, "f");
    EXPECT_EQ(outcome.renames[1].newName, "g");
}

TEST_F(Renaming, AFaultInTheRecordsStopsApplyWithAMessage)
{
    disk().writeFile("a", "a");
    disk().writeFile("b", "b");
    rename(".", "a", "a1");
    records.Add(CFile{"ghost", "g", 99, folderOf(".")});
    rename(".", "b", "b1");

    const ApplyOutcome outcome = apply();

    ASSERT_TRUE(outcome.message);
    EXPECT_EQ(outcome.message->icon, MessageIcon::Critical);
    EXPECT_TRUE(outcome.message->text.startsWith("Unable to rename files.\r\n\r\n"));
    EXPECT_TRUE(outcome.message->text.contains("no row 99 for \"ghost\""))
        << outcome.message->text.toStdString();
    EXPECT_EQ(onDisk(), (QStringList{"a1", "b"}));
    EXPECT_EQ(records.Count(), 3);
}

// The button states around Apply and Undo, through a real preview.
class ApplyAndUndoCommands : public ::testing::Test
{
protected:
    ApplyAndUndoCommands()
    {
        parameters = defaultMethodParameters(settings);
        parameters.selectedTab = MethodTab::PrefixSuffix;
        parameters.prefixSuffix.txtPrefix = "new_";
        for (const char *name : {"b.txt", "a.txt"}) {
            disk.writeFile(name, name);
            GridRow row;
            row.fileName = name;
            row.extension = "txt";
            row.location = QDir::cleanPath(disk.path());
            row.check = GridRow::Check::Checked;
            grid.appendRow(row);
        }
        session.folderSelected(disk.path());
    }

    QStringList onDisk() const { return QDir(disk.path()).entryList(QDir::Files, QDir::Name); }

    test::TempFolder disk;
    FileGrid grid;
    RenameSession session;
    ProgramSettings settings;
    MethodParameters parameters = defaultMethodParameters(settings);
    FixedClock clock;
};

TEST_F(ApplyAndUndoCommands, MoveThroughTheirStates)
{
    EXPECT_FALSE(Apply(session, grid, parameters, settings, clock).ran);
    ASSERT_TRUE(session.preview(grid, parameters, settings).previewed);
    ASSERT_TRUE(session.cmdApplyEnabled());

    const ApplyOutcome applied = Apply(session, grid, parameters, settings, clock);

    EXPECT_TRUE(applied.ran);
    EXPECT_FALSE(applied.message);
    EXPECT_EQ(onDisk(), (QStringList{"new_a.txt", "new_b.txt"}));
    EXPECT_EQ(session.cmdPreviewCaption(), "Re&fresh");
    EXPECT_FALSE(session.cmdApplyEnabled());
    EXPECT_TRUE(session.cmdUndoEnabled());
    EXPECT_FALSE(Apply(session, grid, parameters, settings, clock).ran);

    // Listing again does not end the reach of Undo.
    session.listed();
    EXPECT_TRUE(session.cmdUndoEnabled());

    const ExecutionOutcome undone = Undo(session, grid, settings);

    EXPECT_TRUE(undone.ran);
    EXPECT_EQ(onDisk(), (QStringList{"a.txt", "b.txt"}));
    EXPECT_FALSE(session.cmdUndoEnabled());
    EXPECT_FALSE(session.cmdApplyEnabled());
    // The listing after Apply left nothing to list again.
    EXPECT_EQ(session.cmdPreviewCaption(), "&Preview");
    EXPECT_FALSE(Undo(session, grid, settings).ran);
    EXPECT_EQ(onDisk(), (QStringList{"a.txt", "b.txt"}));
}

// The log records the parameters that made the names, whatever the record holds by Apply; an
// edit reported after the preview disables Apply until the next one.
TEST_F(ApplyAndUndoCommands, TheLogHoldsTheParametersOfThePreview)
{
    ASSERT_TRUE(session.preview(grid, parameters, settings).previewed);
    MethodParameters edited = parameters;
    edited.prefixSuffix.txtPrefix = "ZZZ_";
    const ApplyOutcome applied = Apply(session, grid, edited, settings, clock);
    EXPECT_EQ(onDisk(), (QStringList{"new_a.txt", "new_b.txt"}));
    EXPECT_TRUE(applied.logText.contains("\tPrefix : new_\r\n")) << applied.logText.toStdString();
    EXPECT_FALSE(applied.logText.contains("ZZZ_"));

    session.listed();
    session.listedAgain();
    ASSERT_TRUE(session.preview(grid, edited, settings).previewed);
    session.parametersEdited(grid);
    EXPECT_FALSE(session.cmdApplyEnabled());
    EXPECT_EQ(grid.cellColor(1, FileGrid::NewFileName), kColorStale);
}

TEST_F(ApplyAndUndoCommands, ShowsTheLogOnlyWhenAskedTo)
{
    for (const quint8 show : {quint8(0), quint8(1)}) {
        settings.ShowRenameLog = show;
        ASSERT_TRUE(session.preview(grid, parameters, settings).previewed);
        const ApplyOutcome applied = Apply(session, grid, parameters, settings, clock);
        EXPECT_EQ(applied.showLog, show == 1);
        EXPECT_TRUE(applied.logText.startsWith(BuildLogHeader(parameters)));
        ASSERT_TRUE(Undo(session, grid, settings).ran);
        session.listedAgain();
    }
}

TEST_F(ApplyAndUndoCommands, RefusedWhenTheGridChangedSinceThePreview)
{
    ASSERT_TRUE(session.preview(grid, parameters, settings).previewed);
    grid.sortByColumn(FileGrid::FileName, Qt::AscendingOrder);

    const ApplyOutcome refused = Apply(session, grid, parameters, settings, clock);

    EXPECT_FALSE(refused.ran);
    ASSERT_TRUE(refused.message);
    EXPECT_EQ(refused.message->text,
              "The list of files has changed since the preview. Preview the new names again.");
    EXPECT_EQ(onDisk(), (QStringList{"a.txt", "b.txt"}));
    EXPECT_EQ(grid.cellText(1, FileGrid::NewFileName), "new_a.txt");
}

} // namespace
