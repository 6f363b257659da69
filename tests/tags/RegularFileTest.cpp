#include "tags/RegularFile.h"
#include "tags/cMP3ID3v1.h"
#include "tags/cMP3ID3v2.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace corvane;
using corvane::test::TempFolder;

namespace {

// Runs the check in a child that an alarm ends, so a read that blocks fails the test instead
// of hanging the suite.
bool finishesInTime(const std::function<bool()> &check)
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(10);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <typename Tag> bool failsAtOnce(const QString &path)
{
    Tag tag;
    tag.setMP3File(path);
    bool hasTag = false;
    if constexpr (std::is_same_v<Tag, cMP3ID3v1>)
        hasTag = tag.HasID3v1Tag();
    else
        hasTag = tag.HasID3v2Tag();
    if (hasTag || !tag.ErrorDescription().startsWith(path + ": "))
        return false;
    tag.setTitle(QStringLiteral("x"));
    return !tag.UpdateTag() && tag.ErrorDescription().startsWith(path + ": ");
}

} // namespace

TEST(RegularFileTest, TagsOfFifosDevicesAndFoldersFailWithoutWaiting)
{
    TempFolder dir;
    const QString fifo = dir.filePath("pipe.mp3");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString folder = dir.makeFolder("folder.mp3");

    for (const QString &path : {fifo, QStringLiteral("/dev/null"), folder}) {
        EXPECT_TRUE(finishesInTime([&] { return failsAtOnce<cMP3ID3v1>(path); }))
            << "ID3v1 " << path.toStdString();
        EXPECT_TRUE(finishesInTime([&] { return failsAtOnce<cMP3ID3v2>(path); }))
            << "ID3v2 " << path.toStdString();
    }
}

TEST(RegularFileTest, OpensRegularFilesAndNeverCreatesOne)
{
    TempFolder dir;
    const QString song = dir.writeFile("song.mp3", "abc");

    QFile existing(song);
    ASSERT_TRUE(openRegularFile(existing, QIODevice::ReadWrite));
    EXPECT_EQ(existing.readAll(), "abc");
    existing.close();

    QFile missing(dir.filePath("missing.mp3"));
    const Status status = openRegularFile(missing, QIODevice::ReadWrite);
    EXPECT_FALSE(status);
    EXPECT_EQ(status.error(), "No such file or directory");
    EXPECT_FALSE(dir.exists("missing.mp3"));
}
