// The history folder and its batches are acted on only when they are the user's own.
#include "history/History.h"
#include "history/HistoryUndo.h"

#include "execution/BatchFile.h"
#include "settings/ProgramSettings.h"

#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace corvane;
using corvane::test::TempFolder;

namespace {

// A complete batch that renamed a to b in folder.
void writeBatch(const QString &path, const QString &folder)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        R"({"format": "corvane-batch", "version": 2, "kind": "rename", "id": "x", "folder": ")" +
        folder.toUtf8() + "\"}\n" +
        R"({"item": 1, "old": "a", "new": "b"})"
        "\n" +
        R"({"made": 1})"
        "\n" +
        R"({"end": "done", "done": 1, "failed": 0})"
        "\n");
}

} // namespace

// A history folder that is a link, belongs to another user or is open to others is not used:
// nothing is listed or undone from it, and no batch is created in it.
TEST(HistoryTrustTest, AHistoryFolderNotTheUsersOwnIsNotUsed)
{
    TempFolder dir;
    dir.writeFile("files/b", "b");
    const QString elsewhere = dir.makeFolder("elsewhere/corvane/history");
    writeBatch(elsewhere + "/20260101-000000-000-abcd.batch", dir.filePath("files"));
    const QString state = dir.makeFolder("state/corvane");
    const QString history = state + "/history";

    const auto refused = [&](const char *why) {
        SCOPED_TRACE(why);
        const History::Listing listing = History::list(0, history);
        EXPECT_FALSE(listing.status.ok());
        EXPECT_TRUE(listing.batches.empty());
        EXPECT_FALSE(History::undo({}, history).status.ok());
        EXPECT_FALSE(History::create(QDateTime::currentDateTime(), {}, history).status.ok());
        EXPECT_TRUE(dir.exists("files/b"));
    };
    ASSERT_TRUE(QFile::link(elsewhere, history));
    refused("a link");
    ASSERT_TRUE(QFile::remove(history));
    ASSERT_TRUE(QDir().rename(elsewhere, history));
    ASSERT_TRUE(QFile::setPermissions(history, QFile::ReadOwner | QFile::WriteOwner |
                                                   QFile::ExeOwner | QFile::WriteOther |
                                                   QFile::ExeOther));
    refused("open to others");
    ASSERT_TRUE(
        QFile::setPermissions(history, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ASSERT_EQ(::chown(QFile::encodeName(history).constData(), 65534, 65534), 0);
    refused("another user's");
    ASSERT_EQ(::chown(QFile::encodeName(history).constData(), ::geteuid(), ::getegid()), 0);

    // The user's own folder: a batch another user owns there is reported, never undone.
    const QString batch = history + "/20260101-000000-000-abcd.batch";
    ASSERT_EQ(::chown(QFile::encodeName(batch).constData(), 65534, 65534), 0);
    const History::Listing listing = History::list(0, history);
    EXPECT_TRUE(listing.status.ok());
    EXPECT_TRUE(listing.batches.empty());
    ASSERT_EQ(listing.damaged.size(), 1);
    EXPECT_TRUE(listing.damaged[0].contains("belongs to another user"));
    EXPECT_FALSE(History::undo("20260101-000000-000-abcd", history).allOk());
    EXPECT_TRUE(dir.exists("files/b"));

    ASSERT_EQ(::chown(QFile::encodeName(batch).constData(), ::geteuid(), ::getegid()), 0);
    const History::UndoResult undone = History::undo({}, history);
    EXPECT_TRUE(undone.allOk()) << undone.status.error().toStdString()
                                << (undone.lines.empty() ? ""
                                                         : undone.lines[0].text().toStdString());
    EXPECT_TRUE(dir.exists("files/a"));
}

// A batch created and never begun (its command was killed in that moment) is removed when the
// history is next listed, not reported as damaged every time; one still held open is left.
TEST(HistoryTrustTest, AnEmptyBatchNeverBegunIsRemoved)
{
    TempFolder dir;
    const QString history = dir.makeFolder("corvane/history");
    const QString empty = dir.writeFile("corvane/history/20260101-000000-000-abcd.batch");
    History::NewBatch running = History::create(QDateTime::currentDateTime(), {}, history);
    ASSERT_TRUE(running.status.ok()) << running.status.error().toStdString();

    const History::Listing listing = History::list(0, history);
    EXPECT_TRUE(listing.damaged.isEmpty()) << listing.damaged.join('\n').toStdString();
    EXPECT_TRUE(listing.batches.empty());
    EXPECT_FALSE(QFile::exists(empty));
    EXPECT_TRUE(QFile::exists(running.file->path()));
}
