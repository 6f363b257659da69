#include "execution/ApplyRun.h"
#include "execution/InPlaceRename.h"
#include "execution/UndoRun.h"

#include "common/NameBytes.h"
#include "discovery/FileGrid.h"
#include "engine/CFiles.h"
#include "engine/MethodParameters.h"
#include "engine/MethodTable.h"
#include "engine/RenameCheck.h"
#include "files/ItemPath.h"
#include "settings/ProgramSettings.h"

#include "FixedClock.h"
#include "TempFolder.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

using namespace corvane;

namespace {

using corvane::test::FixedClock;

// Every file below a folder, by its path's bytes relative to the folder, with its contents.
using Tree = std::map<QByteArray, QByteArray>;

void readTree(const QByteArray &root, const QByteArray &relative, Tree &tree)
{
    DIR *dir = ::opendir((root + relative).constData());
    ASSERT_NE(dir, nullptr) << (root + relative).toStdString();
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        const QByteArray path = relative + name;
        struct stat info
        {
        };
        ASSERT_EQ(::lstat((root + path).constData(), &info), 0);
        if (S_ISDIR(info.st_mode)) {
            tree[path + '/'] = QByteArray();
            readTree(root, path + '/', tree);
            continue;
        }
        QByteArray contents(qsizetype(info.st_size), '\0');
        const int fd = ::open((root + path).constData(), O_RDONLY);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::read(fd, contents.data(), size_t(contents.size())), info.st_size);
        ::close(fd);
        tree[path] = contents;
    }
    ::closedir(dir);
}

Tree treeOf(const QString &root)
{
    Tree tree;
    QByteArray folder = nameToBytes(root);
    if (!folder.endsWith('/'))
        folder += '/';
    readTree(folder, QByteArray(), tree);
    return tree;
}

void writeRaw(const QByteArray &path, const QByteArray &contents)
{
    const qsizetype slash = path.lastIndexOf('/');
    ::mkdir(path.left(slash).constData(), 0755);
    const int fd = ::open(path.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path.toStdString();
    ASSERT_EQ(::write(fd, contents.constData(), size_t(contents.size())), contents.size());
    ::close(fd);
}

// One rename of a batch: the item's folder below the root ("" for the root), its name and the
// name it is to get, as bytes so that names that are not UTF-8 can be written down.
struct Rename
{
    QByteArray folder;
    QByteArray from;
    QByteArray to;
};

// A batch run through Apply and Undo on a real folder, as a grid of the window lists it.
class Batch
{
public:
    explicit Batch(const QString &root) : m_root(root) {}

    void add(const Rename &rename)
    {
        const QString folder = QDir::cleanPath(m_root + nameFromBytes(rename.folder));
        GridRow row;
        row.fileName = nameFromBytes(rename.from);
        row.check = GridRow::Check::Checked;
        row.location = folder;
        grid.appendRow(row);
        records.Add(CFile{row.fileName, nameFromBytes(rename.to), grid.rows(), folder});
    }

    QStringList results() const
    {
        QStringList list;
        for (int r = 1; r <= grid.rows(); ++r)
            list << grid.cellText(r, FileGrid::NewFileName);
        return list;
    }
    // The rows' names point at items that are there.
    bool rowsMatchTheDisk() const
    {
        for (int r = 1; r <= grid.rows(); ++r) {
            struct stat info
            {
            };
            if (::lstat(nameToBytes(grid.rowPath(r)).constData(), &info) != 0)
                return false;
        }
        return true;
    }

    ApplyOutcome apply()
    {
        ApplyRun run(records, grid, parameters, settings, clock);
        run.runToEnd();
        return run.takeOutcome();
    }
    ExecutionOutcome undo()
    {
        UndoRun run(records, grid, settings);
        run.runToEnd();
        return run.takeOutcome();
    }

    FileGrid grid;
    CFiles records;
    ProgramSettings settings;
    MethodParameters parameters = defaultMethodParameters(ProgramSettings());
    FixedClock clock;

private:
    QString m_root;
};

const QString kOk = QStringLiteral("Rename File (OK)");
const QString kError = QStringLiteral("Rename File (Error)");

struct Case
{
    const char *name;
    std::vector<QByteArray> files; // relative paths; each file holds its own path
    std::vector<Rename> renames;
    QStringList results;
    std::map<QByteArray, QByteArray> moved; // old path -> new path of files that move
};

std::vector<Case> cases()
{
    const QByteArray name255(251, 'n');
    return {
        {"shift",
         {"1.jpg", "2.jpg", "3.jpg", "4.jpg", "5.jpg"},
         {{"", "1.jpg", "2.jpg"},
          {"", "2.jpg", "3.jpg"},
          {"", "3.jpg", "4.jpg"},
          {"", "4.jpg", "5.jpg"},
          {"", "5.jpg", "6.jpg"}},
         {kOk, kOk, kOk, kOk, kOk},
         {{"1.jpg", "2.jpg"},
          {"2.jpg", "3.jpg"},
          {"3.jpg", "4.jpg"},
          {"4.jpg", "5.jpg"},
          {"5.jpg", "6.jpg"}}},
        {"reverse shift",
         {"2", "3", "4"},
         {{"", "4", "3"}, {"", "3", "2"}, {"", "2", "1"}},
         {kOk, kOk, kOk},
         {{"2", "1"}, {"3", "2"}, {"4", "3"}}},
        {"swap",
         {"a", "b"},
         {{"", "a", "b"}, {"", "b", "a"}},
         {kOk, kOk},
         {{"a", "b"}, {"b", "a"}}},
        {"three-cycle",
         {"a", "b", "c"},
         {{"", "a", "b"}, {"", "b", "c"}, {"", "c", "a"}},
         {kOk, kOk, kOk},
         {{"a", "b"}, {"b", "c"}, {"c", "a"}}},
        {"cycles across a recursive listing: two folders swap, and so do the files in one",
         {"A/x", "A/y", "B/z"},
         {{"", "A", "B"}, {"", "B", "A"}, {"A", "x", "y"}, {"A", "y", "x"}},
         {kOk, kOk, kOk, kOk},
         {{"A/x", "B/y"}, {"A/y", "B/x"}, {"B/z", "A/z"}}},
        {"two rows onto one name",
         {"a", "b"},
         {{"", "a", "x"}, {"", "b", "x"}},
         {kOk, kError},
         {{"a", "x"}}},
        {"an existing item the batch does not list", {"a", "b"}, {{"", "a", "b"}}, {kError}, {}},
        {"255 bytes fit, 256 do not",
         {"a", "b"},
         {{"", "a", name255 + ".mp3"}, {"", "b", name255 + "x.mp3"}},
         {kOk, kError},
         {{"a", name255 + ".mp3"}}},
        {"control characters", {"a"}, {{"", "a", "a\tb"}}, {kError}, {}},
        {"a name that is not UTF-8 keeps its bytes",
         {"caf\xe9.mp3", "\xff\xfe"},
         {{"", "caf\xe9.mp3", "01 caf\xe9.mp3"}, {"", "\xff\xfe", "\xfe\xff"}},
         {kOk, kOk},
         {{"caf\xe9.mp3", "01 caf\xe9.mp3"}, {"\xff\xfe", "\xfe\xff"}}},
    };
}

Tree expectedAfter(const Tree &before, const std::map<QByteArray, QByteArray> &moved)
{
    Tree after;
    for (const auto &[path, contents] : before) {
        if (path.endsWith('/'))
            continue; // folders follow from the files
        const auto it = moved.find(path);
        const QByteArray target = it == moved.end() ? path : it->second;
        after[target] = contents;
        for (qsizetype slash = target.indexOf('/'); slash >= 0;
             slash = target.indexOf('/', slash + 1))
            after[target.left(slash + 1)] = QByteArray();
    }
    return after;
}

TEST(RenamePlanOnDisk, BatchesApplyInAnOrderThatWorksAndUndoCompletely)
{
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.name);
        test::TempFolder disk;
        const QByteArray root = nameToBytes(disk.path());
        for (const QByteArray &file : c.files)
            writeRaw(root + file, file);
        const Tree before = treeOf(disk.path());
        Batch batch(disk.path());
        for (const Rename &rename : c.renames)
            batch.add(rename);

        const ApplyOutcome applied = batch.apply();
        EXPECT_EQ(batch.results(), c.results);
        EXPECT_EQ(treeOf(disk.path()), expectedAfter(before, c.moved));
        EXPECT_TRUE(batch.rowsMatchTheDisk());
        EXPECT_EQ(applied.RenamedCount, int(c.results.count(kOk)));
        // The log keeps the rows' order, whatever order the renames ran in.
        int lastRow = 0;
        for (const RenameResult &result : applied.results) {
            EXPECT_GT(result.row, lastRow);
            lastRow = result.row;
        }

        const ExecutionOutcome undone = batch.undo();
        EXPECT_EQ(undone.FailedCount, 0);
        EXPECT_EQ(undone.RenamedCount, applied.RenamedCount);
        EXPECT_EQ(treeOf(disk.path()), before);
        EXPECT_TRUE(batch.rowsMatchTheDisk());
    }
}

// A FAT image through FUSE: the file system folds case, and its two spellings of one file show
// different inode numbers, so a case-only rename has to go through a temporary name.
class FatImage
{
public:
    FatImage()
    {
        const QString mkfs = QStandardPaths::findExecutable("mkfs.fat", {"/usr/sbin", "/sbin"});
        const QString fusefat = QStandardPaths::findExecutable("fusefat");
        if (mkfs.isEmpty() || fusefat.isEmpty()) {
            m_reason = "mkfs.fat and fusefat (Debian's dosfstools and fusefat) are not installed";
            return;
        }
        if (::access("/dev/fuse", R_OK | W_OK) != 0) {
            m_reason = "/dev/fuse cannot be opened here";
            return;
        }
        const QString image = m_work.filePath("fat.img");
        m_mount = m_work.makeFolder("mnt");
        QFile file(image);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(4 << 20)) {
            m_reason = "cannot make an image file";
            return;
        }
        file.close();
        if (QProcess::execute(mkfs, {image}) != 0) {
            m_reason = "mkfs.fat failed";
            return;
        }
        QProcess mount;
        mount.start(fusefat, {"-o", "rw+", image, m_mount});
        if (!mount.waitForFinished(60000) || mount.exitCode() != 0) {
            m_reason = "fusefat could not mount the image";
            return;
        }
        m_mounted = true;
    }
    ~FatImage()
    {
        if (m_mounted && QProcess::execute("fusermount", {"-u", m_mount}) != 0)
            QProcess::execute("fusermount", {"-u", "-z", m_mount});
    }
    bool mounted() const { return m_mounted; }
    const std::string &reason() const { return m_reason; }
    QString folder() const { return m_mount; }

private:
    test::TempFolder m_work;
    QString m_mount;
    std::string m_reason;
    bool m_mounted = false;
};

TEST(RenamePlanOnDisk, ACaseOnlyRenameOnAFoldingFileSystemAppliesAndUndoes)
{
    FatImage fat;
    if (!fat.mounted())
        GTEST_SKIP() << fat.reason();
    const QByteArray root = nameToBytes(fat.folder()) + '/';
    writeRaw(root + "song.mp3", "tune");
    writeRaw(root + "other.mp3", "other");
    const Tree before = treeOf(fat.folder());

    Batch batch(fat.folder());
    batch.add({"", "song.mp3", "Song.mp3"});
    batch.add({"", "other.mp3", "SONG.MP3"});
    const ApplyOutcome applied = batch.apply();

    EXPECT_EQ(batch.results(), (QStringList{kOk, kError}));
    Tree after = treeOf(fat.folder());
    EXPECT_EQ(after.count("Song.mp3"), 1u);
    EXPECT_EQ(after["Song.mp3"], "tune");
    EXPECT_EQ(after["other.mp3"], "other");
    EXPECT_EQ(after.size(), 2u) << "no temporary name is left behind";

    batch.undo();
    EXPECT_EQ(treeOf(fat.folder()), before);
}

// FAT through FUSE loses a file whose new name it refuses: such renames are failed by the plan
// and never tried, while the rest of the batch goes ahead.
TEST(RenamePlanOnDisk, NamesAFatVolumeRefusesAreNeverTried)
{
    FatImage fat;
    if (!fat.mounted())
        GTEST_SKIP() << fat.reason();
    const QByteArray root = nameToBytes(fat.folder()) + '/';
    for (const QByteArray name : {"a.mp3", "b.mp3", "c.mp3", "d.mp3"})
        writeRaw(root + name, name);

    Batch batch(fat.folder());
    batch.add({"", "a.mp3", "AC:DC.mp3"});
    batch.add({"", "b.mp3", QByteArray(256, 'x')});
    batch.add({"", "c.mp3", "trailing."});
    batch.add({"", "d.mp3", "Blue Hour.mp3"});
    const ApplyOutcome applied = batch.apply();

    EXPECT_EQ(batch.results(), (QStringList{kError, kError, kError, kOk}));
    EXPECT_EQ(applied.results.front().status.error(),
              "The new name contains \":\", which the folder's file system (FAT) does not "
              "allow.");
    EXPECT_EQ(treeOf(fat.folder()), (Tree{{"a.mp3", "a.mp3"},
                                          {"b.mp3", "b.mp3"},
                                          {"c.mp3", "c.mp3"},
                                          {"Blue Hour.mp3", "d.mp3"}}));

    // A name typed into the grid is held to the same rules.
    const auto refused = renameInPlace(batch.grid, 1, "a.mp3", "Why?.mp3");
    ASSERT_TRUE(refused.has_value());
    EXPECT_TRUE(refused->text.contains("The new name contains \"?\", which the folder's file "
                                       "system (FAT) does not allow."))
        << refused->text.toStdString();
    EXPECT_EQ(batch.grid.cellText(1, FileGrid::FileName), "a.mp3");
    EXPECT_EQ(treeOf(fat.folder()).count("a.mp3"), 1u);
}

// An exFAT image through exfat-fuse, which mounts a block device as a bare "fuseblk" that does
// not name its driver: on a loop device, so only where the tests may make one (as root).
class ExfatImage
{
public:
    ExfatImage()
    {
        const QStringList sbin{"/usr/sbin", "/sbin"};
        const QString mkfs = QStandardPaths::findExecutable("mkfs.exfat", sbin);
        const QString mount = QStandardPaths::findExecutable("mount.exfat-fuse", sbin);
        const QString losetup = QStandardPaths::findExecutable("losetup", sbin);
        if (mkfs.isEmpty() || mount.isEmpty() || losetup.isEmpty()) {
            m_reason = "mkfs.exfat, mount.exfat-fuse and losetup (Debian's exfatprogs, exfat-fuse "
                       "and mount) are not installed";
            return;
        }
        if (::geteuid() != 0 || ::access("/dev/fuse", R_OK | W_OK) != 0 ||
            ::access("/dev/loop-control", R_OK | W_OK) != 0) {
            m_reason = "loop devices and FUSE need root here";
            return;
        }
        const QString image = m_work.filePath("exfat.img");
        m_mount = m_work.makeFolder("mnt");
        QFile file(image);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(8 << 20)) {
            m_reason = "cannot make an image file";
            return;
        }
        file.close();
        if (QProcess::execute(mkfs, {image}) != 0) {
            m_reason = "mkfs.exfat failed";
            return;
        }
        QProcess attach;
        attach.start(losetup, {"--find", "--show", image});
        attach.waitForFinished(-1);
        m_device = QString::fromUtf8(attach.readAllStandardOutput()).trimmed();
        if (attach.exitCode() != 0 || m_device.isEmpty()) {
            m_reason = "no loop device could be attached";
            m_device.clear();
            return;
        }
        if (QProcess::execute(mount, {m_device, m_mount}) != 0) {
            m_reason = "exfat-fuse could not mount the image";
            return;
        }
        m_mounted = true;
    }
    ~ExfatImage()
    {
        if (m_mounted && QProcess::execute("fusermount", {"-u", m_mount}) != 0)
            QProcess::execute("fusermount", {"-u", "-z", m_mount});
        if (!m_device.isEmpty())
            QProcess::execute("losetup", {"-d", m_device});
    }
    bool mounted() const { return m_mounted; }
    const std::string &reason() const { return m_reason; }
    QString folder() const { return m_mount; }

private:
    test::TempFolder m_work;
    QString m_mount;
    QString m_device;
    std::string m_reason;
    bool m_mounted = false;
};

TEST(RenamePlanOnDisk, ExfatThroughFuseblkFoldsCaseAndKeepsTheWindowsRules)
{
    ExfatImage exfat;
    if (!exfat.mounted())
        GTEST_SKIP() << exfat.reason();
    const QByteArray root = nameToBytes(exfat.folder()) + '/';
    writeRaw(root + "song.mp3", "tune");
    writeRaw(root + "other.mp3", "other");
    const Tree before = treeOf(exfat.folder());

    Batch batch(exfat.folder());
    batch.add({"", "song.mp3", "Song.mp3"});
    batch.add({"", "other.mp3", "Why?.mp3"});
    const RenameCheckResult check = checkRenames(batch.records.records());
    EXPECT_EQ(check.problems[0].error, "") << "a case-only rename is no clash with the item itself";
    EXPECT_EQ(check.problems[1].error, "The new name contains \"?\", which the folder's file "
                                       "system (NTFS or exFAT) does not allow.");

    batch.apply();
    EXPECT_EQ(batch.results(), (QStringList{kOk, kError}));
    EXPECT_EQ(treeOf(exfat.folder()), (Tree{{"Song.mp3", "tune"}, {"other.mp3", "other"}}));
    batch.undo();
    EXPECT_EQ(treeOf(exfat.folder()), before);
}

} // namespace
