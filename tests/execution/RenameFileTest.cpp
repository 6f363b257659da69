#include "files/RenameFile.h"
#include "files/FileSystemCalls.h"

#include "TempFolder.h"
#include "Unprivileged.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using corvane::FileSystemCalls;
using corvane::RenameFile;
using corvane::test::TempFolder;

namespace {

QStringList entries(const TempFolder &folder)
{
    return QDir(folder.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(RenameFile, RenamesAFileAndKeepsItsContents)
{
    TempFolder folder;
    folder.writeFile("a.txt", "alpha");

    const auto status = RenameFile(folder.filePath("a.txt"), folder.filePath("b.txt"));

    EXPECT_TRUE(status.ok()) << status.error().toStdString();
    EXPECT_EQ(entries(folder), QStringList{"b.txt"});
    EXPECT_EQ(folder.readFile("b.txt"), "alpha");
}

TEST(RenameFile, RenamesAFolderWithWhatItHolds)
{
    TempFolder folder;
    folder.writeFile("old/inner/x.txt", "x");

    ASSERT_TRUE(RenameFile(folder.filePath("old"), folder.filePath("new")).ok());

    EXPECT_EQ(entries(folder), QStringList{"new"});
    EXPECT_EQ(folder.readFile("new/inner/x.txt"), "x");
}

TEST(RenameFile, NeverReplacesAnExistingItem)
{
    struct Case
    {
        const char *source;
        const char *target;
    };
    // A plain rename would replace the file, and an empty folder by a folder.
    for (const Case &c : {Case{"file", "file2"}, Case{"file", "emptyDir"}, Case{"dir", "file"},
                          Case{"dir", "emptyDir"}}) {
        SCOPED_TRACE(std::string(c.source) + " -> " + c.target);
        TempFolder folder;
        folder.writeFile("file", "one");
        folder.writeFile("file2", "two");
        folder.writeFile("dir/inside", "three");
        folder.makeFolder("emptyDir");

        const auto status = RenameFile(folder.filePath(c.source), folder.filePath(c.target));

        EXPECT_FALSE(status.ok());
        EXPECT_FALSE(status.error().isEmpty());
        EXPECT_EQ(entries(folder), (QStringList{"dir", "emptyDir", "file", "file2"}));
        EXPECT_EQ(folder.readFile("file"), "one");
        EXPECT_EQ(folder.readFile("file2"), "two");
        EXPECT_EQ(folder.readFile("dir/inside"), "three");
    }
}

TEST(RenameFile, ReportsTheSystemsDescription)
{
    TempFolder folder;
    folder.writeFile("a.txt", "a");
    folder.writeFile("b.txt", "b");

    EXPECT_EQ(RenameFile(folder.filePath("a.txt"), folder.filePath("b.txt")).error(),
              "File exists");
    EXPECT_EQ(RenameFile(folder.filePath("missing"), folder.filePath("c.txt")).error(),
              "No such file or directory");
    EXPECT_EQ(RenameFile(folder.filePath("missing"), folder.filePath("missing")).error(),
              "No such file or directory");
}

TEST(RenameFile, RefusesNamesThatLeaveTheFolderOrNameNothing)
{
    struct Case
    {
        QString newName;
        QString expected;
    };
    const Case cases[] = {
        {"", "The new name is empty."},
        {".", "\".\" is not a valid file name."},
        {"..", "\"..\" is not a valid file name."},
        {"sub/a.txt", "The new name \"sub/a.txt\" contains \"/\": an item cannot be moved into "
                      "another folder."},
        {"../a.txt", "The new name \"../a.txt\" contains \"/\": an item cannot be moved into "
                     "another folder."},
        {"sub/", "The new name \"sub/\" contains \"/\": an item cannot be moved into another "
                 "folder."},
        {QString("b") + QChar(0) + "c", "The new name contains a NUL character."},
        {"tab\there", "The new name contains a control character (code 9)."},
        {"line\r", "The new name contains a control character (code 13)."},
        {"del\x7f", "The new name contains a control character (code 127)."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.newName.toStdString());
        TempFolder folder;
        folder.writeFile("a.txt", "a");
        folder.makeFolder("sub");

        const auto status = RenameFile(folder.filePath("a.txt"), folder.filePath(c.newName));

        EXPECT_EQ(status.error(), c.expected);
        EXPECT_EQ(entries(folder), (QStringList{"a.txt", "sub"}));
        EXPECT_TRUE(QDir(folder.filePath("sub")).isEmpty());
    }

    TempFolder folder;
    folder.writeFile("a.txt", "a");
    TempFolder elsewhere;
    EXPECT_EQ(RenameFile(folder.filePath("a.txt"), elsewhere.filePath("a.txt")).error(),
              "The new name must stay in the folder of the item.");
    EXPECT_EQ(RenameFile(folder.filePath("a") + QChar(0) + "x", folder.filePath("b")).error(),
              "The name of the item contains a NUL character.");
    EXPECT_EQ(entries(folder), QStringList{"a.txt"});
    EXPECT_TRUE(entries(elsewhere).isEmpty());
}

TEST(RenameFile, ChangesOnlyTheLetterCase)
{
    TempFolder folder;
    folder.writeFile("song.mp3", "tune");

    ASSERT_TRUE(RenameFile(folder.filePath("song.mp3"), folder.filePath("SONG.MP3")).ok());

    EXPECT_EQ(entries(folder), QStringList{"SONG.MP3"});
    EXPECT_EQ(folder.readFile("SONG.MP3"), "tune");
}

TEST(RenameFile, SameNameIsNothingToDo)
{
    TempFolder folder;
    folder.writeFile("a.txt", "a");
    EXPECT_TRUE(RenameFile(folder.filePath("a.txt"), folder.filePath("a.txt")).ok());
    EXPECT_EQ(folder.readFile("a.txt"), "a");
}

TEST(RenameFile, ReportsARefusedFolderAsTheSystemDoes)
{
    TempFolder folder;
    ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
    folder.writeFile("locked/a.txt", "a");
    ::chmod(QFile::encodeName(folder.filePath("locked")).constData(), 0555);

    const auto child = corvane::test::runUnprivileged([&] {
        return RenameFile(folder.filePath("locked/a.txt"), folder.filePath("locked/b.txt")).error();
    });

    ASSERT_TRUE(child.ran);
    EXPECT_EQ(child.text, "Permission denied");
    EXPECT_EQ(folder.readFile("locked/a.txt"), "a");
    EXPECT_FALSE(folder.exists("locked/b.txt"));
    // Without root the test's own user needs the bits back to remove the folder.
    ::chmod(QFile::encodeName(folder.filePath("locked")).constData(), 0755);
}

// File systems this machine lacks, built from the real calls.

int refuseFlag(const char *, const char *)
{
    errno = EINVAL;
    return -1;
}

int refuseLink(const char *, const char *)
{
    errno = EPERM;
    return -1;
}

int realLstat(const char *path, struct stat *result)
{
    return ::lstat(path, result);
}

// Stores every name in lower case, as a case-folding file system finds it.
std::string folded(const char *path)
{
    std::string result(path);
    for (size_t i = result.rfind('/') + 1; i < result.size(); ++i)
        result[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(result[i])));
    return result;
}

int foldedRenameNoReplace(const char *from, const char *to)
{
    return ::renameat2(AT_FDCWD, folded(from).c_str(), AT_FDCWD, folded(to).c_str(),
                       RENAME_NOREPLACE);
}

int foldedLink(const char *from, const char *to)
{
    return ::link(folded(from).c_str(), folded(to).c_str());
}

int foldedUnlink(const char *path)
{
    return ::unlink(folded(path).c_str());
}

int foldedRename(const char *from, const char *to)
{
    return ::rename(folded(from).c_str(), folded(to).c_str());
}

int foldedLstat(const char *path, struct stat *result)
{
    return ::lstat(folded(path).c_str(), result);
}

const FileSystemCalls kWithoutFlag{refuseFlag, ::link, ::unlink, ::rename, realLstat};
const FileSystemCalls kWithoutFlagOrLinks{refuseFlag, refuseLink, ::unlink, ::rename, realLstat};
const FileSystemCalls kCaseFolding{foldedRenameNoReplace, foldedLink, foldedUnlink, foldedRename,
                                   foldedLstat};
const FileSystemCalls kCaseFoldingWithoutFlag{refuseFlag, foldedLink, foldedUnlink, foldedRename,
                                              foldedLstat};

TEST(RenameFile, FallbacksStillNeverReplace)
{
    for (const FileSystemCalls *calls : {&kWithoutFlag, &kWithoutFlagOrLinks}) {
        SCOPED_TRACE(calls == &kWithoutFlag ? "no flag" : "no flag, no links");
        TempFolder folder;
        folder.writeFile("a.txt", "a");
        folder.writeFile("b.txt", "b");
        folder.writeFile("dir/x", "x");
        folder.makeFolder("other");

        EXPECT_EQ(RenameFile(folder.filePath("a.txt"), folder.filePath("b.txt"), *calls).error(),
                  "File exists");
        EXPECT_EQ(RenameFile(folder.filePath("dir"), folder.filePath("other"), *calls).error(),
                  "File exists");
        EXPECT_EQ(folder.readFile("a.txt"), "a");
        EXPECT_EQ(folder.readFile("b.txt"), "b");

        EXPECT_TRUE(RenameFile(folder.filePath("a.txt"), folder.filePath("c.txt"), *calls).ok());
        EXPECT_TRUE(RenameFile(folder.filePath("dir"), folder.filePath("dir2"), *calls).ok());
        EXPECT_EQ(entries(folder), (QStringList{"b.txt", "c.txt", "dir2", "other"}));
        EXPECT_EQ(folder.readFile("c.txt"), "a");
        EXPECT_EQ(folder.readFile("dir2/x"), "x");
    }
}

TEST(RenameFile, CaseChangeOnACaseFoldingFileSystem)
{
    for (const FileSystemCalls *calls : {&kCaseFolding, &kCaseFoldingWithoutFlag}) {
        SCOPED_TRACE(calls == &kCaseFolding ? "with flag" : "without flag");
        TempFolder folder;
        folder.writeFile("song.mp3", "tune");
        folder.writeFile("other.mp3", "other");
        folder.writeFile("dir/x", "x");

        const auto file =
            RenameFile(folder.filePath("song.mp3"), folder.filePath("Song.MP3"), *calls);
        const auto dir = RenameFile(folder.filePath("dir"), folder.filePath("DIR"), *calls);
        const auto clash =
            RenameFile(folder.filePath("song.mp3"), folder.filePath("OTHER.mp3"), *calls);

        EXPECT_TRUE(file.ok()) << file.error().toStdString();
        EXPECT_TRUE(dir.ok()) << dir.error().toStdString();
        EXPECT_EQ(clash.error(), "File exists");
        // No temporary name is left behind, and nothing is lost.
        EXPECT_EQ(entries(folder), (QStringList{"dir", "other.mp3", "song.mp3"}));
        EXPECT_EQ(folder.readFile("song.mp3"), "tune");
        EXPECT_EQ(folder.readFile("other.mp3"), "other");
        EXPECT_EQ(folder.readFile("dir/x"), "x");
    }
}

} // namespace

// A name with a control character may not be given, but one an item really had comes back on an
// undo; the rules that keep an item in its folder hold all the same.
TEST(RenameFile, GivesBackANameWithControlCharactersButNoOtherFolder)
{
    TempFolder folder;
    folder.writeFile("a\tb.txt", "a");
    EXPECT_TRUE(RenameFile(folder.filePath("a\tb.txt"), folder.filePath("a\tb.txt")).ok());
    EXPECT_FALSE(RenameFile(folder.filePath("a\tb.txt"), folder.filePath("c\td.txt")).ok());
    ASSERT_TRUE(RenameFile(folder.filePath("a\tb.txt"), folder.filePath("plain.txt")).ok());

    for (const QString &refused : {QString("sub/x"), QString(".."), QString()})
        EXPECT_FALSE(
            corvane::RestoreName(folder.filePath("plain.txt"), folder.filePath(refused)).ok())
            << refused.toStdString();
    ASSERT_TRUE(
        corvane::RestoreName(folder.filePath("plain.txt"), folder.filePath("a\tb.txt")).ok());
    EXPECT_EQ(entries(folder), QStringList{"a\tb.txt"});
    EXPECT_EQ(folder.readFile("a\tb.txt"), "a");
}
