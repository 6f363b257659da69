#include "execution/RenameJournal.h"

#include "TempFolder.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace corvane;
using corvane::test::TempFolder;

TEST(RenameJournalTest, RoundTripsAndUndoesNewestFirst)
{
    TempFolder dir;
    // The apply made a -> b, then c -> a (a chain); undo must take c back first.
    dir.writeFile("b", "first");
    dir.writeFile("a", "second");
    const std::vector<JournalEntry> entries = {{dir.path(), "a", "b"}, {dir.path(), "c", "a"}};
    const QString journal = dir.filePath("journal.json");
    ASSERT_TRUE(RenameJournal::write(journal, entries).ok());

    const RenameJournal::ReadResult read = RenameJournal::read(journal);
    ASSERT_TRUE(read.status.ok()) << read.status.error().toStdString();
    ASSERT_EQ(read.entries.size(), 2u);
    EXPECT_EQ(read.entries[1].originalName, "c");

    const auto lines = RenameJournal::undo(read.entries);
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
    const std::vector<JournalEntry> entries = {{dir.path(), "x1", "x2"}, {dir.path(), "y1", "y2"}};

    const auto lines = RenameJournal::undo(entries);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FALSE(lines[0].ok);
    EXPECT_TRUE(lines[0].text().startsWith("Undo (Error)\t" + dir.filePath("y1") + "\t"));
    EXPECT_FALSE(lines[0].description.isEmpty());
    EXPECT_EQ(dir.readFile("y1"), "someone took the old name");
    EXPECT_TRUE(lines[1].ok);
    EXPECT_TRUE(dir.exists("x1"));
}

TEST(RenameJournalTest, RefusesFilesThatAreNotJournals)
{
    TempFolder dir;
    EXPECT_FALSE(RenameJournal::read(dir.filePath("missing")).status.ok());
    dir.writeFile("other.json", R"({"format": "something else", "version": 1, "renames": []})");
    EXPECT_FALSE(RenameJournal::read(dir.filePath("other.json")).status.ok());
    dir.writeFile(
        "broken.json",
        R"({"format": "corvane-rename-journal", "version": 1, "renames": [{"folder": "/t"}]})");
    EXPECT_FALSE(RenameJournal::read(dir.filePath("broken.json")).status.ok());
    EXPECT_FALSE(RenameJournal::write(dir.filePath("no/such/folder/j.json"), {}).ok());
}
