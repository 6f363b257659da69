#include "execution/RenameJournal.h"

#include "files/ItemPath.h"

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

// The plan and the outcomes come back as they were written, from each file of the batch alike
// (a journal and the history's batch get the same bytes), whatever the names hold and however
// long the plan runs.
TEST(RenameJournalTest, EveryFileOfABatchHoldsTheSameRecordOfAnyName)
{
    TempFolder dir;
    const QString folder = folderKey(dir.path());
    std::vector<RenameJournal::Step> steps = {
        {dir.path(), "say \"hi\"\\", "new\nline\t", {1, 2}},
        {dir.filePath("sub"),
         QStringLiteral("bad") + QChar(0xDC80),
         QString::fromUtf8("caf\xC3\xA9 \xF0\x9F\x8E\xB5"),
         {3, 4}},
    };
    for (int i = 0; i < 300; ++i)
        steps.push_back({folder, QString::number(i), QString::number(i) + "x", {5, quint64(i)}});
    BatchFile journal;
    BatchFile batch;
    ASSERT_TRUE(journal.create(dir.filePath("journal"), BatchFile::Create::New).ok());
    ASSERT_TRUE(batch.create(dir.filePath("batch"), BatchFile::Create::New).ok());
    RenameJournal::Writer writer({&journal, &batch});
    const QDateTime now = QDateTime::currentDateTime();
    ASSERT_TRUE(
        writer.begin({"id", "rename", now, "test", folder, "Prefix/Suffix", {}}, steps).ok());
    writer.renamed(0, steps[0].folder, steps[0].oldName, steps[0].newName);
    writer.renamed(1, dir.filePath("moved"), steps[1].oldName, "tmp\"name");
    writer.renamed(301, folder, steps[301].oldName, steps[301].newName);
    ASSERT_TRUE(writer.finish(true, 3, 0, now).ok());

    EXPECT_EQ(dir.readFile("journal"), dir.readFile("batch"));
    const RenameJournal::ReadResult read = RenameJournal::read(dir.filePath("journal"));
    ASSERT_TRUE(read.status.ok()) << read.status.error().toStdString();
    ASSERT_EQ(read.batch.items.size(), steps.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        const RenameJournal::Step &item = read.batch.items[i];
        EXPECT_EQ(folderKey(item.folder), folderKey(steps[i].folder)) << i;
        EXPECT_EQ(item.oldName, steps[i].oldName) << i;
        EXPECT_EQ(item.newName, steps[i].newName) << i;
        EXPECT_EQ(item.item, steps[i].item) << i;
    }
    ASSERT_EQ(read.batch.made.size(), 3u);
    EXPECT_EQ(read.batch.made[0].to, steps[0].newName);
    EXPECT_EQ(read.batch.made[1].folder, dir.filePath("moved"));
    EXPECT_EQ(read.batch.made[1].from, steps[1].oldName);
    EXPECT_EQ(read.batch.made[1].to, "tmp\"name");
    EXPECT_EQ(read.batch.made[2].item, 301u);
    EXPECT_EQ(read.batch.made[2].to, "299x");
    // The usual rename is the item's number alone.
    EXPECT_TRUE(dir.readFile("journal").contains("\n{\"made\": 302}\n"));
    EXPECT_TRUE(read.batch.completed);
}

// An interrupted batch whose items were since put back by an undo through another of its
// records (the history's batch of a journal, say): the items are back already, and nothing is
// renamed twice to get there.
TEST(RenameJournalTest, ItemsAnUndoPutBackElsewhereAreNotRenamedAgain)
{
    TempFolder dir;
    const ItemIdentity a = identityOf(dir.writeFile("a", "a"));
    const ItemIdentity b = identityOf(dir.writeFile("b", "b"));
    const QString journal =
        plannedJournal(dir, {{dir.path(), "a", "A", a}, {dir.path(), "b", "B", b}}, 2);
    ASSERT_TRUE(QFile::rename(dir.filePath("b"), dir.filePath("B"))); // a was put back already

    const RenameJournal::Batch batch = RenameJournal::read(journal).batch;
    EXPECT_EQ(batch.made.size(), 2u);
    const auto lines = RenameJournal::undo(batch, nullptr);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text(), "Undo (OK)\t" + dir.filePath("b"));
    EXPECT_EQ(lines[1].text(), "Undo (OK)\t" + dir.filePath("a"));
    EXPECT_EQ(identityOf(dir.filePath("a")), a);
    EXPECT_EQ(identityOf(dir.filePath("b")), b);
    EXPECT_FALSE(dir.exists("A"));
}
