#include "execution/RenameJournal.h"

#include "files/ItemPath.h"

#include "JournalFixture.h"
#include "TempFolder.h"
#include "execution/BatchPositions.h"

#include <QFile>

#include <algorithm>

#include <gtest/gtest.h>
#include <sys/stat.h>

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

// Killed before any outcome reached the record: a chain (each item takes the next one's name)
// and a cycle come apart in one undo, each item found by its identity wherever the apply left
// it, whatever order the plan lists them in.
TEST(RenameJournalTest, ChainsAndCyclesWithoutOutcomesUndoInOneRun)
{
    TempFolder dir;
    const int count = 40;
    std::vector<RenameJournal::Step> steps;
    for (int i = 0; i < count; ++i) {
        const QString name = QString::number(i);
        steps.push_back({dir.path(), name, QString::number(i + 1),
                         identityOf(dir.writeFile(name, name.toUtf8()))});
    }
    // A cycle of three: x -> y -> z -> x.
    for (const char *name : {"x", "y", "z"})
        steps.push_back({dir.path(), name, name == QString("z") ? "x" : QString(QChar(name[0] + 1)),
                         identityOf(dir.writeFile(name, name))});
    const QString journal = plannedJournal(dir, steps, 0);
    // The chain as Apply makes it, from its end; the cycle through a temporary name.
    for (int i = count - 1; i >= 0; --i)
        ASSERT_TRUE(
            QFile::rename(dir.filePath(QString::number(i)), dir.filePath(QString::number(i + 1))));
    for (const auto &[from, to] : std::vector<std::pair<QString, QString>>{
             {"x", ".tmp"}, {"z", "x"}, {"y", "z"}, {".tmp", "y"}})
        ASSERT_TRUE(QFile::rename(dir.filePath(from), dir.filePath(to)));

    const RenameJournal::Batch batch = RenameJournal::read(journal).batch;
    const auto lines = RenameJournal::undo(batch, nullptr);
    ASSERT_EQ(lines.size(), size_t(count + 3));
    for (const RenameJournal::UndoLine &line : lines)
        EXPECT_TRUE(line.ok) << line.text().toStdString();
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(dir.readFile(QString::number(i)), QString::number(i).toUtf8());
    EXPECT_FALSE(dir.exists(QString::number(count)));
    for (const char *name : {"x", "y", "z"})
        EXPECT_EQ(dir.readFile(name), name);
}

// An item the apply left under its temporary name is found there; when its old name is taken
// meanwhile, its error says where it is, and it stays to be undone later.
TEST(RenameJournalTest, AnItemUnderItsTemporaryNameIsFoundAndNamed)
{
    TempFolder dir;
    const ItemIdentity a = identityOf(dir.writeFile("a", "a"));
    const ItemIdentity b = identityOf(dir.writeFile("b", "b"));
    const QString path =
        plannedJournal(dir, {{dir.path(), "a", "b", a}, {dir.path(), "b", "a", b}}, 0);
    {
        BatchFile file;
        ASSERT_TRUE(file.openForAppend(path).ok());
        file.append(R"({"moving": 1, "to": ".corvane-tmp1"})");
        ASSERT_TRUE(file.close().ok());
    }
    ASSERT_TRUE(QFile::rename(dir.filePath("a"), dir.filePath(".corvane-tmp1")));
    ASSERT_TRUE(QFile::rename(dir.filePath("b"), dir.filePath("a"))); // then killed

    // Someone takes b before the undo: neither can go back, and a says where it is.
    dir.writeFile("b", "someone else");
    const auto blocked = RenameJournal::undo(RenameJournal::read(path).batch, nullptr);
    ASSERT_EQ(blocked.size(), 2u);
    for (const RenameJournal::UndoLine &line : blocked)
        EXPECT_FALSE(line.ok) << line.text().toStdString();
    const auto named = std::find_if(blocked.begin(), blocked.end(), [&dir](const auto &line) {
        return line.path == dir.filePath("a");
    });
    ASSERT_NE(named, blocked.end());
    EXPECT_TRUE(named->description.contains(dir.filePath(".corvane-tmp1")))
        << named->description.toStdString();

    ASSERT_TRUE(QFile::remove(dir.filePath("b")));
    const auto lines = RenameJournal::undo(RenameJournal::read(path).batch, nullptr);
    for (const RenameJournal::UndoLine &line : lines)
        EXPECT_TRUE(line.ok) << line.text().toStdString();
    EXPECT_EQ(dir.readFile("a"), "a");
    EXPECT_EQ(dir.readFile("b"), "b");
    EXPECT_FALSE(dir.exists(".corvane-tmp1"));
}

// The same volume under another device number (a drive plugged in again, an image mounted
// anew): an item is known again by its inode where the volume's ID is the one recorded, or by
// its size and time where the inode did not survive either; with neither only the user can
// tell, and is asked once, the item named: it is renamed back only when the answer says so.
TEST(RenameJournalTest, AVolumeUnderAnotherDeviceNumberIsKnownAgain)
{
    TempFolder dir;
    const QString volume = volumeIdOf(dir.path());
    enum class Asked { No, Left, Taken };
    const struct
    {
        const char *name;
        bool recordVolume;
        bool recordStamp;
        bool sameInode;
        Asked asked;
        bool undone;
    } cases[] = {
        {"the volume's ID", true, false, true, Asked::No, true},
        {"size and time, another inode", false, true, false, Asked::No, true},
        {"neither, nobody to ask", false, false, true, Asked::No, false},
        {"neither, the user leaves it", false, false, true, Asked::Left, false},
        {"neither, the user takes it", false, false, true, Asked::Taken, true},
        {"neither, and another inode", false, false, false, Asked::Taken, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.recordVolume && volume.isEmpty())
            continue; // this file system gives no ID
        const QString renamed = dir.writeFile("new", "content");
        struct stat status;
        ASSERT_EQ(::lstat(QFile::encodeName(renamed).constData(), &status), 0);
        const qint64 device = qint64(status.st_dev) + 1000;
        const qint64 inode = qint64(status.st_ino) + (c.sameInode ? 0 : 1);
        QByteArray text =
            R"({"format": "corvane-batch", "version": 2, "kind": "rename", "id": "x", "folder": ")" +
            dir.path().toUtf8() + "\"}\n";
        if (c.recordVolume)
            text +=
                QStringLiteral(R"({"volume": %1, "id": "%2"})").arg(device).arg(volume).toUtf8() +
                "\n";
        text += QStringLiteral(R"({"item": 1, "old": "old", "new": "new", "dev": %1, "ino": %2)")
                    .arg(device)
                    .arg(inode)
                    .toUtf8();
        if (c.recordStamp)
            text += QStringLiteral(R"(, "size": %1, "mtime": %2, "mtimens": %3)")
                        .arg(status.st_size)
                        .arg(status.st_mtim.tv_sec)
                        .arg(status.st_mtim.tv_nsec)
                        .toUtf8();
        text += "}\n{\"made\": 1}\n{\"end\": \"done\", \"done\": 1, \"failed\": 0}\n";
        const QString journal = dir.writeFile("journal", text);

        const RenameJournal::ReadResult read = RenameJournal::read(journal);
        ASSERT_TRUE(read.status.ok()) << read.status.error().toStdString();
        QStringList questions;
        RenameJournal::UncertainQuestion ask;
        if (c.asked != Asked::No)
            ask = [&](const QString &question) {
                questions << question;
                return c.asked == Asked::Taken;
            };
        const auto lines = RenameJournal::undo(read.batch, nullptr, {}, ask);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].ok, c.undone) << lines[0].text().toStdString();
        const bool uncertain = !c.recordVolume && !c.recordStamp && c.sameInode;
        EXPECT_EQ(questions.size(), uncertain && c.asked != Asked::No ? 1 : 0);
        for (const QString &question : questions)
            EXPECT_TRUE(question.startsWith(renamed + " has the inode number of an item"))
                << question.toStdString();
        if (!c.undone && uncertain) {
            EXPECT_TRUE(lines[0].description.contains("it may be the same item"))
                << lines[0].text().toStdString();
        }
        if (uncertain && c.undone) {
            EXPECT_EQ(lines[0].text(), "Undo (OK)\t" + dir.filePath("old") +
                                           "\tTaken as the same item by its inode number.");
        }
        EXPECT_EQ(dir.exists("old"), c.undone);
        QFile::remove(dir.filePath("old"));
        QFile::remove(dir.filePath("new"));
    }
}
