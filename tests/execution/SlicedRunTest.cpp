#include "RunToEnd.h"
#include "execution/ApplyRun.h"
#include "execution/UndoRun.h"

#include "discovery/FileGrid.h"
#include "engine/CFiles.h"
#include "engine/MethodParameters.h"
#include "engine/MethodTable.h"
#include "settings/ProgramSettings.h"

#include "FixedClock.h"
#include "TempFolder.h"

#include <QDir>
#include <QDirIterator>

#include <gtest/gtest.h>

#include <functional>

using namespace corvane;
using namespace corvane::test;

namespace {

using corvane::test::FixedClock;

// One folder on disk with its grid rows and the records of a preview over them: plain renames,
// a clash, a chain that has to run from its end, and a folder renamed before the items inside it.
struct Scene
{
    Scene()
    {
        settings.ForeColor = 0x123456;
        settings.ShowRenameLog = 1;
        parameters = defaultMethodParameters(settings);
        for (const char *name : {"a.txt", "b.txt", "taken", "x", "y", "A/f", "A/B/c", "keep"})
            disk.writeFile(name, name);
        rename(".", "a.txt", "1.txt");
        rename(".", "b.txt", "taken");
        addRow(".", "taken");
        rename(".", "x", "y");
        rename(".", "y", "z");
        rename(".", "A", "A1");
        rename("A", "f", "g");
        rename("A", "B", "B1");
        rename("A/B", "c", "c1");
        addRow(".", "keep");
    }

    QString folderOf(const QString &relative) const
    {
        return QDir::cleanPath(disk.path() + relative);
    }
    int addRow(const QString &relative, const QString &name)
    {
        GridRow row;
        row.fileName = name;
        row.check = GridRow::Check::Unchecked;
        row.location = folderOf(relative);
        grid.appendRow(row);
        return grid.rows();
    }
    void rename(const QString &relative, const QString &name, const QString &newName)
    {
        const int r = addRow(relative, name);
        grid.setCheck(r, GridRow::Check::Checked);
        records.Add(CFile{name, newName, r, folderOf(relative)});
    }

    QString local(QString text) const
    {
        return text.replace(disk.path(), "~/").replace(disk.path().chopped(1), "~");
    }

    // Everything a run leaves behind, with this scene's folder written as "~/".
    std::string snapshot(const ExecutionOutcome &outcome, const QString &logText = {}) const
    {
        QStringList lines;
        for (int r = 1; r <= grid.rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < FileGrid::ColumnCount; ++c)
                cells << grid.cellText(r, c);
            const std::optional<ColorValue> color = grid.cellColor(r, FileGrid::NewFileName);
            cells << (color ? QString::number(*color, 16) : "none");
            lines << "row " + local(cells.join(" | "));
        }
        for (const CFile &record : records)
            lines << local(QString("record %1 -> %2 at row %3 in %4")
                               .arg(record.OriginalFile, record.NewFile)
                               .arg(record.RowLocation)
                               .arg(record.Location));
        lines << QString("ran %1, %2 renamed, %3 failed")
                     .arg(outcome.ran)
                     .arg(outcome.RenamedCount)
                     .arg(outcome.FailedCount);
        lines << "summary " + outcome.summary << "status " + outcome.statusTexts.join(" / ");
        lines << "message " + (outcome.message ? outcome.message->text : "none");
        lines << "log " + local(logText);
        QDirIterator items(disk.path(), QDir::AllEntries | QDir::NoDotAndDotDot,
                           QDirIterator::Subdirectories);
        QStringList onDisk;
        while (items.hasNext())
            onDisk << local(items.next());
        onDisk.sort();
        lines << "disk " + onDisk.join(" ");
        return lines.join("\n").toStdString();
    }

    test::TempFolder disk;
    FileGrid grid;
    CFiles records;
    ProgramSettings settings;
    MethodParameters parameters = defaultMethodParameters(settings);
    FixedClock clock;
};

// Drives a run in slices whose deadline has always passed, checking the progress it reports.
template <typename Run> int runInTinySlices(Run &run, const std::function<void()> &afterFirst)
{
    int slices = 0;
    int done = 0;
    while (!run.done()) {
        run.run(QDeadlineTimer(0));
        ++slices;
        EXPECT_GT(run.renamesDone(), done) << "slice " << slices;
        done = run.renamesDone();
        if (slices == 1)
            afterFirst();
    }
    EXPECT_EQ(run.renamesDone(), run.renameCount());
    return slices;
}

TEST(SlicedRun, ApplyAndUndoInTinySlicesLeaveWhatOneRunLeaves)
{
    Scene whole;
    Scene sliced;

    const ApplyOutcome applied = applyRenameRecords(whole.records, whole.grid, whole.parameters,
                                                    whole.settings, whole.clock);
    ApplyRun apply(sliced.records, sliced.grid, sliced.parameters, sliced.settings, sliced.clock);
    EXPECT_EQ(apply.renameCount(), 0) << "nothing happens before the first slice";
    const int applySlices = runInTinySlices(apply, [&] {
        EXPECT_EQ(apply.messageText(), "Renaming Files...");
        EXPECT_TRUE(sliced.disk.exists("1.txt"));
        EXPECT_TRUE(sliced.disk.exists("x"));
    });

    EXPECT_EQ(applySlices, 8) << "one rename per slice";
    EXPECT_EQ(apply.messageText(), "7 file(s) renamed successfully. Unable to rename 1 file(s)");
    EXPECT_EQ(applied.RenamedCount, 7);
    EXPECT_EQ(sliced.snapshot(apply.outcome(), apply.outcome().logText),
              whole.snapshot(applied, applied.logText));
    EXPECT_TRUE(sliced.disk.exists("A1/B1/c1"));
    EXPECT_TRUE(apply.outcome().showLog);
    ASSERT_EQ(apply.outcome().renames.size(), applied.renames.size());
    for (size_t i = 0; i < applied.renames.size(); ++i) {
        EXPECT_EQ(sliced.local(apply.outcome().renames[i].folder),
                  whole.local(applied.renames[i].folder));
        EXPECT_EQ(apply.outcome().renames[i].newName, applied.renames[i].newName);
    }

    const ExecutionOutcome undone = undoRenameRecords(whole.records, whole.grid, whole.settings);
    UndoRun undo(sliced.records, sliced.grid, sliced.settings);
    const int undoSlices = runInTinySlices(undo, [&] {
        EXPECT_EQ(undo.messageText(), "Undoing Rename Files...");
        // Newest first: the deepest item comes back before its folders do.
        EXPECT_TRUE(sliced.disk.exists("A1/B1/c"));
        EXPECT_FALSE(sliced.disk.exists("A"));
    });

    EXPECT_EQ(undoSlices, 7);
    EXPECT_EQ(undone.RenamedCount, 7);
    EXPECT_EQ(sliced.snapshot(undo.outcome()), whole.snapshot(undone));
    EXPECT_TRUE(sliced.disk.exists("A/B/c"));
}

TEST(SlicedRun, AFaultInTheRecordsStopsASlicedApplyWhereOneRunStops)
{
    Scene whole;
    Scene sliced;
    for (Scene *scene : {&whole, &sliced})
        scene->records.Item(3).RowLocation = 99;

    const ApplyOutcome applied = applyRenameRecords(whole.records, whole.grid, whole.parameters,
                                                    whole.settings, whole.clock);
    ApplyRun apply(sliced.records, sliced.grid, sliced.parameters, sliced.settings, sliced.clock);
    int slices = 0;
    while (!apply.done()) {
        apply.run(QDeadlineTimer(0));
        ++slices;
    }

    EXPECT_EQ(slices, 3);
    ASSERT_TRUE(apply.outcome().message);
    EXPECT_EQ(apply.outcome().message->icon, MessageIcon::Critical);
    EXPECT_EQ(apply.messageText(), "Renaming Files...");
    EXPECT_EQ(sliced.snapshot(apply.outcome()), whole.snapshot(applied));
    // The clash waits for the end and the stop comes first: the two renames made, then every
    // record not reached.
    EXPECT_EQ(sliced.records.Count(), 8);
}

} // namespace
