#include "Id3v2TestSupport.h"
#include "TempFolder.h"

#include "tags/ReplacementFile.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace corvane;
using namespace corvane::test;

TEST(ReplacementFileTest, CommitPutsTheNewContentInPlaceWithThePermissionsKept)
{
    TempFolder folder;
    const QString path = folder.writeFile("song.mp3", "old content");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    const QFile::Permissions permissions = QFileInfo(path).permissions();
    ASSERT_TRUE(QFile::link(path, folder.filePath("link.mp3")));

    ReplacementFile replacement(folder.filePath("link.mp3"));
    ASSERT_TRUE(replacement.open().ok());
    ASSERT_TRUE(replacement.write("new ").ok());
    ASSERT_TRUE(replacement.write("content").ok());
    EXPECT_EQ(folder.readFile("song.mp3"), "old content");
    const Status committed = replacement.commit();
    ASSERT_TRUE(committed.ok()) << committed.error().toStdString();

    EXPECT_EQ(folder.readFile("song.mp3"), "new content");
    EXPECT_EQ(QFileInfo(path).permissions(), permissions);
    EXPECT_TRUE(QFileInfo(folder.filePath("link.mp3")).isSymLink());
    EXPECT_EQ(filesIn(folder.path()), (QStringList{"link.mp3", "song.mp3"}));
}

TEST(ReplacementFileTest, NothingIsLeftBehindWithoutACommit)
{
    TempFolder folder;
    const QString path = folder.writeFile("song.mp3", "old content");
    {
        ReplacementFile replacement(path);
        ASSERT_TRUE(replacement.open().ok());
        ASSERT_TRUE(replacement.write("new content").ok());
    }
    EXPECT_EQ(folder.readFile("song.mp3"), "old content");
    EXPECT_EQ(filesIn(folder.path()), QStringList{"song.mp3"});

    ReplacementFile missing(folder.filePath("absent.mp3"));
    const Status opened = missing.open();
    EXPECT_FALSE(opened.ok());
    EXPECT_FALSE(opened.error().isEmpty());
    EXPECT_FALSE(folder.exists("absent.mp3"));
}
