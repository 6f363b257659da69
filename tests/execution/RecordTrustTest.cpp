// What a rename record is trusted with: only the user's own files, only items inside the
// batch's folders by single names, and only as much as a record of this program can hold.
#include "execution/BatchFile.h"
#include "execution/RenameJournal.h"

#include "TempFolder.h"
#include "execution/BatchPositions.h"

#include <QFile>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace corvane;
using corvane::test::TempFolder;

namespace {

QByteArray header(const TempFolder &dir)
{
    return R"({"format": "corvane-batch", "version": 2, "kind": "rename", "id": "x", "folder": ")" +
           dir.path().toUtf8() + "\"}\n";
}

} // namespace

// A record another user owns or others may write is refused, however right it looks.
TEST(RecordTrustTest, OnlyTheUsersOwnRecordsAreRead)
{
    TempFolder dir;
    dir.writeFile("a", "a");
    const QString journal =
        dir.writeFile("journal", header(dir) + R"({"item": 1, "old": "a", "new": "b"})"
                                               "\n");
    ASSERT_TRUE(RenameJournal::read(journal).status.ok());

    ASSERT_TRUE(QFile::setPermissions(journal, QFile::ReadOwner | QFile::WriteOwner |
                                                   QFile::ReadOther | QFile::WriteOther));
    const Status writable = RenameJournal::read(journal).status;
    EXPECT_TRUE(writable.error().contains("may be written by other users"))
        << writable.error().toStdString();

    ASSERT_TRUE(QFile::setPermissions(journal, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_EQ(::chown(QFile::encodeName(journal).constData(), 65534, 65534), 0);
    const Status foreign = RenameJournal::read(journal).status;
    EXPECT_TRUE(foreign.error().contains("belongs to another user"))
        << foreign.error().toStdString();
}

// Names with a "/" or "..", and folders outside the batch's own, are refused before anything is
// renamed.
TEST(RecordTrustTest, ItemsOutsideTheBatchsFolderAreRefused)
{
    TempFolder dir;
    const char *lines[] = {
        R"({"item": 1, "old": "a", "new": "../b"})",
        R"({"item": 1, "old": "..", "new": "b"})",
        R"({"item": 1, "old": "x/a", "new": "b"})",
        R"({"item": 1, "folder": "/etc", "old": "passwd", "new": "b"})",
        R"({"item": 1, "folder": "SUB/../..", "old": "a", "new": "b"})",
        R"({"item": 1, "old": "a", "new": "b"})"
        "\n"
        R"({"made": 1, "folder": "/tmp", "from": "a", "to": "b"})",
        R"({"item": 1, "old": "a", "new": "b"})"
        "\n"
        R"({"moving": 1, "to": "../t"})",
    };
    for (const char *line : lines) {
        QByteArray text = QByteArray(line).replace("SUB", dir.filePath("sub").toUtf8());
        const QString journal = dir.writeFile("journal", header(dir) + text + "\n");
        const RenameJournal::ReadResult read = RenameJournal::read(journal);
        EXPECT_FALSE(read.status.ok()) << line;
        EXPECT_TRUE(read.status.error().contains("outside its folder"))
            << read.status.error().toStdString();
        EXPECT_TRUE(read.batch.items.empty());
    }
}

// A record is read as a stream within its limits, which the message states when reached.
TEST(RecordTrustTest, ARecordIsReadWithinItsLimits)
{
    TempFolder dir;
    const QString path = dir.writeFile("record", "{\"a\": 1}\n{\"b\": 2}\n{\"c\": 3}\n{\"cut");
    int lines = 0;
    const auto count = [&lines](const QJsonObject &) { ++lines; };
    EXPECT_TRUE(readBatchRecord(path, {16, 1024}, count).ok());
    EXPECT_EQ(lines, 3) << "the line cut short is left out";

    const Status tooLong = readBatchRecord(path, {6, 1024}, count);
    EXPECT_TRUE(tooLong.error().contains("has a line longer than"))
        << tooLong.error().toStdString();
    const Status tooLarge = readBatchRecord(path, {16, 20}, count);
    EXPECT_TRUE(tooLarge.error().contains("is larger than")) << tooLarge.error().toStdString();

    // A journal's own limit: 64 KiB a line.
    const QString journal =
        dir.writeFile("journal", header(dir) + R"({"item": 1, "old": ")" + QByteArray(70000, 'a') +
                                     R"(", "new": "b"})"
                                     "\n");
    const Status status = RenameJournal::read(journal).status;
    EXPECT_TRUE(status.error().contains("64 KiB")) << status.error().toStdString();
}

// Every line written twice (a copy appended to itself, a replayed write) is the same record.
TEST(RecordTrustTest, RepeatedLinesAreTheSameRecord)
{
    TempFolder dir;
    const ItemIdentity a = identityOf(dir.writeFile("A", "a"));
    const ItemIdentity b = identityOf(dir.writeFile("B", "b"));
    QByteArray body;
    for (const auto &[n, from, item] : {std::tuple{1, "a", a}, std::tuple{2, "b", b}}) {
        const QByteArray line =
            QStringLiteral(R"({"item": %1, "old": "%2", "new": "%3", "dev": %4, "ino": %5})")
                .arg(n)
                .arg(from, QString(from).toUpper())
                .arg(item.device)
                .arg(item.inode)
                .toUtf8() +
            "\n";
        body += line + line;
    }
    body += "{\"made\": 1}\n{\"made\": 1}\n{\"made\": 2}\n{\"made\": 2}\n";
    const QString journal = dir.writeFile("journal", header(dir) + body);
    const RenameJournal::ReadResult read = RenameJournal::read(journal);
    ASSERT_TRUE(read.status.ok()) << read.status.error().toStdString();
    ASSERT_EQ(read.batch.items.size(), 2u);
    const auto lines = RenameJournal::undo(read.batch, nullptr);
    ASSERT_EQ(lines.size(), 2u);
    for (const RenameJournal::UndoLine &line : lines)
        EXPECT_TRUE(line.ok) << line.text().toStdString();
    EXPECT_EQ(dir.readFile("a"), "a");
    EXPECT_EQ(dir.readFile("b"), "b");

    // The same number with other names is no copy: the record is damaged.
    const QString forged =
        dir.writeFile("forged", header(dir) + R"({"item": 1, "old": "a", "new": "A"})"
                                              "\n"
                                              R"({"item": 1, "old": "b", "new": "B"})"
                                              "\n");
    EXPECT_FALSE(RenameJournal::read(forged).status.ok());
}
