#include "Id3v1TestSupport.h"
#include "Id3v2TestSupport.h"
#include "SystemCallRefusal.h"
#include "TempFolder.h"

#include "common/StepHook.h"
#include "tags/ReplacementFile.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>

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
    QFile original(path);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    ASSERT_TRUE(replacement.open(original.handle()).ok());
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
        QFile original(path);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        ASSERT_TRUE(replacement.open(original.handle()).ok());
        ASSERT_TRUE(replacement.write("new content").ok());
    }
    EXPECT_EQ(folder.readFile("song.mp3"), "old content");
    EXPECT_EQ(filesIn(folder.path()), QStringList{"song.mp3"});

    ReplacementFile missing(folder.filePath("absent.mp3"));
    const Status opened = missing.open(-1);
    EXPECT_FALSE(opened.ok());
    EXPECT_FALSE(opened.error().isEmpty());
    EXPECT_FALSE(folder.exists("absent.mp3"));
}

TEST(ReplacementFileTest, EveryFallbackCopiesTheSameBytesAndFailuresLeaveNothingBehind)
{
    // Larger than the copy buffer, so a copy through user space takes several rounds.
    QByteArray audio;
    for (int i = 0; audio.size() < 700 * 1024; ++i)
        audio += QByteArray::number(i) + ' ';
    const QByteArray old = "OLD HEAD|" + audio;
    const QByteArray replaced = "NEW, LONGER HEAD|" + audio;

    const Refusal noInKernelCopy{SYS_copy_file_range, ENOSYS};
    const Refusal otherFileSystem{SYS_copy_file_range, EXDEV};
    const Refusal copyFails{SYS_copy_file_range, EIO};
    const Refusal noDescriptorLink{SYS_linkat, ENOENT, 4, AT_EMPTY_PATH};
    const Refusal noUnnamedFiles{SYS_openat, EOPNOTSUPP, 2, O_TMPFILE & ~O_DIRECTORY};
    const Refusal readFails{SYS_pread64, EIO};
    const Refusal noExchange{SYS_renameat2, EINVAL, 4, RENAME_EXCHANGE};
    const struct
    {
        const char *what;
        std::initializer_list<Refusal> refusals;
        qint64 extra;
        bool replaces;
    } cases[] = {
        {"usual path", {}, 0, true},
        {"no in-kernel copy", {noInKernelCopy}, 0, true},
        {"copy across file systems", {otherFileSystem}, 0, true},
        {"descriptor link refused", {noDescriptorLink}, 0, true},
        {"no unnamed files", {noUnnamedFiles}, 0, true},
        {"names cannot be exchanged", {noExchange}, 0, true},
        {"every fallback", {noInKernelCopy, noDescriptorLink, noUnnamedFiles}, 0, true},
        {"copy fails", {copyFails}, 0, false},
        {"copy fails beside a named file", {copyFails, noUnnamedFiles}, 0, false},
        {"read fails", {noInKernelCopy, readFails}, 0, false},
        {"file shorter than the copy", {}, 1, false},
        {"file shorter than the buffered copy", {noInKernelCopy, noUnnamedFiles}, 1, false},
    };
    for (const auto &c : cases) {
        TempFolder folder;
        const QString path = folder.writeFile("song.mp3", old);
        const bool asExpected = runInChild([&] {
            if (!refuseInThisProcess(c.refusals))
                return false;
            const int source = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
            ReplacementFile replacement(path);
            Status status = replacement.open(source);
            if (status)
                status = replacement.write("NEW, LONGER HEAD|");
            if (status)
                status = replacement.copy(source, 9, audio.size() + c.extra);
            ::close(source);
            if (status)
                status = replacement.commit();
            return status.ok() == c.replaces && (status.ok() || !status.error().isEmpty());
        });
        EXPECT_TRUE(asExpected) << c.what;
        EXPECT_EQ(folder.readFile("song.mp3"), c.replaces ? replaced : old) << c.what;
        EXPECT_EQ(filesIn(folder.path()), QStringList{"song.mp3"}) << c.what;
    }
}

namespace {

QByteArray swapFirst;
QByteArray swapSecond;

// Another program moving names at the worst moment: the two files trade names just before the
// replacement would take one of them.
void swapNamesWhenReady(const char *step)
{
    if (std::strcmp(step, "replacement ready") != 0)
        return;
    const QByteArray aside = swapFirst + ".aside";
    (void)std::rename(swapFirst.constData(), aside.constData());
    (void)std::rename(swapSecond.constData(), swapFirst.constData());
    (void)std::rename(aside.constData(), swapSecond.constData());
}

} // namespace

// The write read one file; if another has its name by the time the new copy is ready, neither
// is replaced, and each keeps its content under the name it was moved to.
TEST(ReplacementFileTest, AFileThatTookTheNameMeanwhileIsNeitherReplacedNorLost)
{
    const struct
    {
        const char *what;
        std::initializer_list<Refusal> refusals;
        bool hardLinked;
    } cases[] = {
        {"names exchanged", {}, false},
        {"names cannot be exchanged", {{SYS_renameat2, EINVAL, 4, RENAME_EXCHANGE}}, false},
        {"a file with two names", {}, true},
    };
    for (const auto &c : cases) {
        TempFolder folder;
        const QString path = folder.writeFile("song.mp3", "song's content");
        folder.writeFile("other.mp3", "the other song");
        if (c.hardLinked) {
            ASSERT_EQ(::link(QFile::encodeName(path).constData(),
                             QFile::encodeName(folder.filePath("second name")).constData()),
                      0);
        }
        swapFirst = QFile::encodeName(path);
        swapSecond = QFile::encodeName(folder.filePath("other.mp3"));
        const bool asExpected = runInChild([&] {
            if (!refuseInThisProcess(c.refusals))
                return false;
            setStepHook(swapNamesWhenReady);
            const int source = ::open(swapFirst.constData(), O_RDONLY | O_CLOEXEC);
            ReplacementFile replacement(path);
            Status status = replacement.open(source);
            if (status)
                status = replacement.write("song's new content");
            ::close(source);
            if (status)
                status = replacement.commit();
            if (status.error() != ReplacementFile::movedMessage())
                std::fprintf(stderr, "%s\n", qPrintable(status.error()));
            return status.error() == ReplacementFile::movedMessage();
        });
        EXPECT_TRUE(asExpected) << c.what;
        EXPECT_EQ(folder.readFile("other.mp3"), "song's content") << c.what;
        EXPECT_EQ(folder.readFile("song.mp3"), "the other song") << c.what;
        EXPECT_EQ(filesIn(folder.path()),
                  c.hardLinked ? QStringList({"other.mp3", "second name", "song.mp3"})
                               : QStringList({"other.mp3", "song.mp3"}))
            << c.what;
    }
}
