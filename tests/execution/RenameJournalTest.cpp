#include "execution/RenameJournal.h"

#include "JournalFixture.h"
#include "TempFolder.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace corvane;
using corvane::test::TempFolder;

namespace {

std::vector<RenameJournal::UndoLine> undoJournal(const QString &path)
{
    const RenameJournal::ReadResult read = RenameJournal::read(path);
    EXPECT_TRUE(read.status.ok()) << read.status.error().toStdString();
    return RenameJournal::undo(read.batch, nullptr);
}

// A journal as an apply leaves it when it is killed: the plan, and outcomes for the first
// done steps only.
QString plannedJournal(const TempFolder &dir, const std::vector<RenameJournal::Step> &steps,
                       size_t done)
{
    const QString path = dir.filePath("journal");
    BatchFile file;
    EXPECT_TRUE(file.create(path, BatchFile::Create::New).ok());
    RenameJournal::Writer writer({&file});
    EXPECT_TRUE(writer
                    .begin({"id",
                            "rename",
                            QDateTime::currentDateTime(),
                            "test",
                            dir.path(),
                            "Prefix/Suffix",
                            {}},
                           steps)
                    .ok());
    for (size_t i = 0; i < done; ++i)
        writer.renamed(i, steps[i].folder, steps[i].oldName, steps[i].newName);
    writer.flush();
    return path;
}

} // namespace

TEST(RenameJournalTest, RoundTripsAndUndoesNewestFirst)
{
    TempFolder dir;
    // The apply made a -> b, then c -> a (a chain); undo must take c back first.
    dir.writeFile("b", "first");
    dir.writeFile("a", "second");
    const QString journal = dir.filePath("journal.json");
    ASSERT_TRUE(test::writeJournal(journal, {{dir.path(), "a", "b"}, {dir.path(), "c", "a"}}).ok());

    const RenameJournal::ReadResult read = RenameJournal::read(journal);
    ASSERT_TRUE(read.status.ok()) << read.status.error().toStdString();
    ASSERT_EQ(read.batch.made.size(), 2u);
    EXPECT_EQ(read.batch.made[1].from, "c");
    EXPECT_TRUE(read.batch.ended);

    const auto lines = undoJournal(journal);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text(), "Undo (OK)\t" + dir.filePath("c"));
    EXPECT_EQ(lines[1].text(), "Undo (OK)\t" + dir.filePath("a"));
    EXPECT_EQ(dir.readFile("a"), "first");
    EXPECT_EQ(dir.readFile("c"), "second");
}

TEST(RenameJournalTest, AFailedRenameBackIsReportedAndTheRestGoesOn)
{
    TempFolder dir;
    dir.writeFile("x2", "renamed");
    dir.writeFile("y2", "renamed too");
    dir.writeFile("y1", "someone took the old name");
    const QString journal = dir.filePath("journal.json");
    ASSERT_TRUE(
        test::writeJournal(journal, {{dir.path(), "x1", "x2"}, {dir.path(), "y1", "y2"}}).ok());

    const auto lines = undoJournal(journal);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FALSE(lines[0].ok);
    EXPECT_TRUE(lines[0].text().startsWith("Undo (Error)\t" + dir.filePath("y1") + "\t"));
    EXPECT_FALSE(lines[0].description.isEmpty());
    EXPECT_EQ(dir.readFile("y1"), "someone took the old name");
    EXPECT_TRUE(lines[1].ok);
    EXPECT_TRUE(dir.exists("x1"));
}

// The process died after the plan and some outcomes: the steps without an outcome are looked
// up on the disk, by the item's identity, never guessed.
TEST(RenameJournalTest, UncertainStepsAreSettledByLookingAtTheDisk)
{
    TempFolder dir;
    const auto item = [&dir](const char *name) { return identityOf(dir.writeFile(name, name)); };
    const std::vector<RenameJournal::Step> steps = {
        {dir.path(), "a", "A", item("a")}, // done, with its outcome
        {dir.path(), "b", "B", item("b")}, // done, its outcome lost
        {dir.path(), "c", "C", item("c")}, // never reached
        {dir.path(), "d", "D", item("d")}, // never reached, and another file took the new name
    };
    for (const char *done : {"a", "b"})
        ASSERT_TRUE(QFile::rename(dir.filePath(done), dir.filePath(QString(done).toUpper())));
    dir.writeFile("D", "someone else");
    const QString journal = plannedJournal(dir, steps, 1);

    const RenameJournal::Batch batch = RenameJournal::read(journal).batch;
    EXPECT_FALSE(batch.ended);
    EXPECT_EQ(RenameJournal::renamedItems(batch), 2);
    const auto lines = RenameJournal::undo(batch, nullptr);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text(), "Undo (OK)\t" + dir.filePath("b"));
    EXPECT_EQ(lines[1].text(), "Undo (OK)\t" + dir.filePath("a"));
    for (const char *name : {"a", "b", "c", "d"})
        EXPECT_EQ(dir.readFile(name), name);
    EXPECT_EQ(dir.readFile("D"), "someone else");
}

TEST(RenameJournalTest, AnotherItemUnderTheNewNameIsLeftAlone)
{
    TempFolder dir;
    const ItemIdentity renamed = identityOf(dir.writeFile("old", "mine"));
    const QString journal = plannedJournal(dir, {{dir.path(), "old", "new", renamed}}, 1);
    ASSERT_TRUE(QFile::rename(dir.filePath("old"), dir.filePath("moved")));
    dir.writeFile("new", "another file with the name");

    const auto lines = undoJournal(journal);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FALSE(lines[0].ok);
    EXPECT_EQ(dir.readFile("new"), "another file with the name");
    EXPECT_FALSE(dir.exists("old"));
}

TEST(RenameJournalTest, RefusesFilesThatAreNotJournals)
{
    TempFolder dir;
    EXPECT_FALSE(RenameJournal::read(dir.filePath("missing")).status.ok());
    dir.writeFile("other.json", R"({"format": "something else", "version": 1, "renames": []})");
    EXPECT_FALSE(RenameJournal::read(dir.filePath("other.json")).status.ok());
    dir.writeFile("broken.json", "{\"format\": \"corvane-batch\", \"version\": 2, \"kind\": "
                                 "\"rename\"}\nnot json\n{\"done\": 1}\n");
    EXPECT_FALSE(RenameJournal::read(dir.filePath("broken.json")).status.ok());
    EXPECT_FALSE(test::writeJournal(dir.filePath("no/such/folder/j.json"), {}).ok());
}
