#include "discovery/FolderListing.h"
#include "common/NameBytes.h"
#include "discovery/FileTypeNames.h"
#include "discovery/FolderPictures.h"

#include "TempFolder.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

using namespace corvane;
using corvane::test::TempFolder;

namespace {

QStringList rowPaths(const FileGrid &grid)
{
    QStringList paths;
    for (int r = 1; r <= grid.rows(); ++r)
        paths << grid.rowPath(r);
    return paths;
}

bool allChecked(const FileGrid &grid)
{
    for (int r = 1; r <= grid.rows(); ++r) {
        if (!grid.isChecked(r))
            return false;
    }
    return true;
}

struct Entry
{
    QString name;
    QString path;
    bool folder;
    bool link;
};

// The folder's entries in the order the file system gives them (QDirIterator does not sort).
std::vector<Entry> entriesOf(const QString &folder)
{
    std::vector<Entry> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        entries.push_back({info.fileName(), info.filePath(), info.isDir(), info.isSymLink()});
    }
    return entries;
}

// The listing rules, written out plainly: files of a folder before its subfolders' trees;
// folders depth-first; "cancelAfter" is the folder after whose opening no further one opens.
struct Model
{
    SearchOptions options;
    QString cancelAfter;
    bool cancelled = false;
    QStringList rows;

    bool hidden(const QString &name) const { return name.startsWith('.'); }
    bool recurse() const { return options.recurseAllowed && options.includeSubfolders; }
    bool matches(const QString &name) const
    {
        return FilterPatternList(options.filterText).matches(name);
    }

    void files(const QString &folder)
    {
        if (cancelled)
            return;
        cancelled = QDir::cleanPath(folder) == cancelAfter;
        const auto entries = entriesOf(folder);
        for (const Entry &e : entries) {
            if (!e.folder && (options.showHidden || !hidden(e.name)) && matches(e.name))
                rows << e.path;
        }
        if (!recurse())
            return;
        for (const Entry &e : entries) {
            if (e.folder && !e.link)
                files(e.path);
        }
    }

    void folders(const QString &folder)
    {
        if (cancelled)
            return;
        cancelled = QDir::cleanPath(folder) == cancelAfter;
        for (const Entry &e : entriesOf(folder)) {
            if (!e.folder || (hidden(e.name) && !options.showHidden))
                continue;
            if (matches(e.name))
                rows << e.path;
            if (recurse() && !e.link)
                folders(e.path);
        }
    }

    QStringList run(const QString &folder)
    {
        options.listFolders ? folders(folder) : files(folder);
        return rows;
    }
};

SearchOptions searchButton(const QString &folder, bool listFolders = false)
{
    SearchOptions options;
    options.folder = folder;
    options.listFolders = listFolders;
    options.includeSubfolders = true;
    options.recurseAllowed = true;
    return options;
}

class FolderListingTest : public ::testing::Test
{
protected:
    // top: files of several kinds, two subfolders with their own trees, hidden items.
    void makeTree()
    {
        for (const char *name :
             {"a.mp3", "B.MP3", "c.txt", "README", ".hidden.mp3", "song.mp3.bak"})
            tmp.writeFile(name, "x");
        tmp.writeFile("one/x.mp3");
        tmp.writeFile("one/deep/y.mp3");
        tmp.writeFile("one/deep/deeper/z.ogg");
        tmp.writeFile("two/w.wav");
        tmp.writeFile("two/a1/v.mp3");
        tmp.writeFile(".hid/visible.mp3");
        tmp.writeFile(".hid/.secret.mp3");
        tmp.makeFolder("b/a1");
        tmp.makeFolder("b/.a2/a3");
    }

    QStringList list(const SearchOptions &options)
    {
        FolderListing job(options, &typeNames);
        job.runToEnd(grid);
        EXPECT_TRUE(job.done());
        EXPECT_TRUE(job.status().ok()) << job.status().error().toStdString();
        EXPECT_TRUE(allChecked(grid));
        return rowPaths(grid);
    }

    TempFolder tmp;
    FileGrid grid;
    FileTypeNames typeNames;
};

} // namespace

TEST_F(FolderListingTest, OrderRecursionHiddenAndFilterFollowTheRules)
{
    makeTree();
    struct Variant
    {
        const char *what;
        std::function<void(SearchOptions &)> set;
    };
    const Variant variants[] = {
        {"whole tree", [](SearchOptions &) {}},
        {"hidden shown", [](SearchOptions &o) { o.showHidden = true; }},
        {"tree selection lists the folder alone",
         [](SearchOptions &o) { o.recurseAllowed = false; }},
        {"subfolders not included", [](SearchOptions &o) { o.includeSubfolders = false; }},
        {"filter", [](SearchOptions &o) { o.filterText = "*.mp3; *.ogg"; }},
        {"filter a*", [](SearchOptions &o) { o.filterText = "a*"; }},
    };
    for (const bool folders : {false, true}) {
        for (const Variant &variant : variants) {
            SearchOptions options = searchButton(tmp.path(), folders);
            variant.set(options);
            Model model{options, {}, false, {}};
            EXPECT_EQ(list(options), model.run(tmp.path()))
                << variant.what << (folders ? " (folders)" : "");
        }
    }

    // Spot checks that the model itself says what the rules say.
    SearchOptions options = searchButton(tmp.path());
    const QStringList files = list(options);
    EXPECT_TRUE(files.contains(tmp.filePath(".hid/visible.mp3")));
    EXPECT_FALSE(files.contains(tmp.filePath(".hid/.secret.mp3")));
    EXPECT_FALSE(files.contains(tmp.filePath(".hidden.mp3")));
    EXPECT_LT(files.indexOf(tmp.filePath("c.txt")), files.indexOf(tmp.filePath("one/x.mp3")));
    // Each subfolder's tree is complete before the next subfolder begins.
    const qsizetype x = files.indexOf(tmp.filePath("one/x.mp3"));
    const qsizetype z = files.indexOf(tmp.filePath("one/deep/deeper/z.ogg"));
    const qsizetype w = files.indexOf(tmp.filePath("two/w.wav"));
    EXPECT_TRUE((w < x && w < z) || (w > x && w > z));

    options = searchButton(tmp.path(), true);
    options.filterText = "a*";
    const QStringList folders = list(options);
    EXPECT_TRUE(folders.contains(tmp.filePath("b/a1")));
    EXPECT_FALSE(folders.contains(tmp.filePath("b")));
    EXPECT_FALSE(folders.contains(tmp.filePath("b/.a2/a3"))); // a hidden folder is not descended
    EXPECT_FALSE(folders.contains(tmp.filePath(".hid")));
}

TEST_F(FolderListingTest, FileRowCells)
{
    tmp.writeFile("Song.Title.MP3", QByteArray(1025, 'x'));
    const qint64 when =
        QDateTime(QDate(2026, 12, 24), QTime(15, 4, 30), Qt::UTC).toSecsSinceEpoch();
    QFile file(tmp.filePath("Song.Title.MP3"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // 250 ms into the second: the grid keeps the part of a second for the Modified order.
    ASSERT_TRUE(file.setFileTime(QDateTime::fromMSecsSinceEpoch(when * 1000 + 250, Qt::UTC),
                                 QFileDevice::FileModificationTime));
    file.close();

    SearchOptions options;
    options.folder = tmp.path();
    list(options);
    ASSERT_EQ(grid.rows(), 1);
    const GridRow &row = grid.row(1);
    EXPECT_EQ(row.fileName, QString("Song.Title.MP3"));
    EXPECT_EQ(grid.cellText(1, FileGrid::Size), QString("2 KB"));
    EXPECT_EQ(grid.cellText(1, FileGrid::SizeKey), QString("2"));
    EXPECT_EQ(row.extension, QString("MP3"));
    EXPECT_EQ(row.type(),
              QMimeDatabase().mimeTypeForFile("x.mp3", QMimeDatabase::MatchExtension).comment());
    EXPECT_FALSE(row.type().isEmpty());
    EXPECT_EQ(grid.cellText(1, FileGrid::Modified), QString("24-Dec-2026 03:04 PM"));
    EXPECT_EQ(row.modifiedKey, when);
    EXPECT_EQ(row.modifiedNanoseconds, 250'000'000);
    EXPECT_EQ(row.location + "/", tmp.path()); // no trailing "/"
    EXPECT_TRUE(row.newFileName.isEmpty());
    EXPECT_EQ(row.picture, RowPicture::None);
}

TEST_F(FolderListingTest, FolderRowsCarryTheirPictureAndNoSize)
{
    tmp.writeFile("data/Trash/files/gone.txt");
    tmp.makeFolder("docs.2005");
    tmp.makeFolder(".Trash-" + QString::number(getuid()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(tmp.filePath("data")));
    tmp.writeFile("config/user-dirs.dirs",
                  "XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(tmp.filePath("docs.2005")) + "\"\n");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(tmp.filePath("config")));

    SearchOptions options = searchButton(tmp.path(), true);
    options.showHidden = true;
    list(options);
    QHash<QString, QString> pictures;
    for (int r = 1; r <= grid.rows(); ++r) {
        const GridRow &row = grid.row(r);
        pictures[row.fileName] = row.pictureKey();
        EXPECT_TRUE(grid.cellText(r, FileGrid::Size).isEmpty() &&
                    grid.cellText(r, FileGrid::SizeKey).isEmpty());
        // A folder's Type is the type database's own word for one.
        EXPECT_EQ(row.type(), FileTypeNames::folderType());
        EXPECT_FALSE(row.type().isEmpty());
        EXPECT_FALSE(grid.cellText(r, FileGrid::Modified).isEmpty());
    }
    EXPECT_EQ(pictures.value("Trash"), QString("Recycle Bin"));
    EXPECT_EQ(pictures.value(".Trash-" + QString::number(getuid())), QString("Recycle Bin"));
    EXPECT_EQ(pictures.value("docs.2005"), QString("My Documents"));
    EXPECT_EQ(pictures.value("data"), QString("File Folder"));
    EXPECT_EQ(pictures.value("files"), QString("File Folder"));
    EXPECT_EQ(grid.cellText(1, FileGrid::Extension).isEmpty(), !grid.row(1).fileName.contains('.'));
}

TEST_F(FolderListingTest, EmptyFolderReportsNothingFound)
{
    for (const bool folders : {false, true}) {
        FolderListing job(searchButton(tmp.path(), folders), &typeNames);
        job.runToEnd(grid);
        EXPECT_EQ(job.filesText(), QString(folders ? "No folder found" : "No file found"));
        EXPECT_EQ(job.messageText(), QString("Done"));
        EXPECT_EQ(job.filterList(), QStringList{"*.*"});
        EXPECT_EQ(grid.rows(), 0);
    }
}

TEST_F(FolderListingTest, CountsAndFilterListAfterAListing)
{
    tmp.writeFile("x.MP3");
    tmp.writeFile("NOEXT");
    tmp.writeFile("sub/y.mp3");
    tmp.writeFile("sub/z.txt");
    tmp.writeFile("sub/Z.TXT");
    // The search button lists files as chosen, whatever listFolders said before.
    SearchOptions options = searchButton(tmp.path(), true);
    options.listFolders = false;
    FolderListing files(options, &typeNames);
    files.runToEnd(grid);
    EXPECT_EQ(files.filesText(), QString("5 file(s) found"));
    EXPECT_EQ(files.messageText(), QString("Done"));
    EXPECT_TRUE(files.status().ok());
    const QStringList entries = files.filterList();
    EXPECT_EQ(entries.mid(0, 2), (QStringList{"*.*", "*.MP3"}));
    EXPECT_EQ(entries.size(), 3);
    EXPECT_TRUE(entries[2] == "*.txt" || entries[2] == "*.TXT");

    options.listFolders = true;
    FolderListing folders(options, &typeNames);
    folders.runToEnd(grid);
    EXPECT_EQ(folders.filesText(), QString("1 folder(s) found"));
}

TEST_F(FolderListingTest, MissingFolderClearsTheGridAndFailsSilently)
{
    tmp.writeFile("keep.txt");
    list(searchButton(tmp.path()));
    ASSERT_EQ(grid.rows(), 1);

    for (const QString &folder : {tmp.filePath("missing/"), QString()}) {
        list(searchButton(tmp.path()));
        FolderListing job(searchButton(folder), &typeNames);
        job.runToEnd(grid);
        EXPECT_TRUE(job.done());
        EXPECT_FALSE(job.status().ok());
        EXPECT_EQ(job.status().error(), qt_error_string(ENOENT));
        EXPECT_EQ(grid.rows(), 0);
        EXPECT_EQ(job.messageText(), "Searching " + folder);
        EXPECT_TRUE(job.filesText().isEmpty());
        EXPECT_EQ(job.filterList(), QStringList{"*.*"});
    }
    EXPECT_TRUE(FolderListing(searchButton(tmp.filePath("missing")), &typeNames).status().ok())
        << "nothing is read before the first slice";
}

TEST_F(FolderListingTest, WithoutClearingTheGridRowsAreAddedAndAllTicked)
{
    tmp.writeFile("a.txt");
    list(searchButton(tmp.path()));
    grid.setCheck(1, GridRow::Check::Unchecked);
    SearchOptions options = searchButton(tmp.path());
    options.clearGrid = false;
    FolderListing job(options, &typeNames);
    job.runToEnd(grid);
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_TRUE(allChecked(grid));
    EXPECT_EQ(job.filesText(), QString("2 file(s) found"));
}

TEST_F(FolderListingTest, LinksAreListedButNeverDescended)
{
    tmp.writeFile("real/f.txt");
    ASSERT_EQ(symlink(tmp.filePath("real").toUtf8().constData(),
                      tmp.filePath("real/loop").toUtf8().constData()),
              0);
    ASSERT_EQ(symlink(tmp.filePath("real/f.txt").toUtf8().constData(),
                      tmp.filePath("to-file.txt").toUtf8().constData()),
              0);
    ASSERT_EQ(symlink(tmp.filePath("nowhere").toUtf8().constData(),
                      tmp.filePath("broken.lnk").toUtf8().constData()),
              0);

    QStringList files = list(searchButton(tmp.path()));
    files.sort();
    EXPECT_EQ(files, (QStringList{tmp.filePath("broken.lnk"), tmp.filePath("real/f.txt"),
                                  tmp.filePath("to-file.txt")}));

    QStringList folders = list(searchButton(tmp.path(), true));
    folders.sort();
    EXPECT_EQ(folders, (QStringList{tmp.filePath("real"), tmp.filePath("real/loop")}));
}

// A subfolder the user may not read is left out; its siblings are still listed. Root reads
// everything, so the listing runs in a child process without privileges.
TEST_F(FolderListingTest, UnreadableSubfolderIsSkippedSilently)
{
    tmp.writeFile("top.txt");
    tmp.writeFile("locked/secret.txt");
    tmp.writeFile("locked/inner/deep.txt");
    tmp.writeFile("open/fine.txt");
    ASSERT_EQ(chmod(QFile::encodeName(tmp.path()).constData(), 0755), 0);
    // No bits at all, so that the folder is shut whether the lister runs as nobody or as the
    // test's own unprivileged user.
    ASSERT_EQ(chmod(QFile::encodeName(tmp.filePath("locked")).constData(), 0), 0);
    for (const char *name : {"top.txt", "open", "open/fine.txt"})
        ASSERT_EQ(chmod(QFile::encodeName(tmp.filePath(name)).constData(), 0755), 0);

    for (const bool folders : {false, true}) {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(channel[0]);
            if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                _exit(3);
            FileGrid childGrid;
            FolderListing job(searchButton(tmp.path(), folders), &typeNames);
            job.runToEnd(childGrid);
            QStringList paths = rowPaths(childGrid);
            paths.sort();
            const QByteArray out =
                (paths.join('\n') + "\n" + job.filesText() + "\n" + job.messageText()).toUtf8();
            const bool written =
                write(channel[1], out.constData(), size_t(out.size())) == out.size();
            _exit(written && job.status().ok() ? 0 : 4);
        }
        close(channel[1]);
        QByteArray received;
        char buffer[4096];
        for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
            received.append(buffer, n);
        close(channel[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0);
        if (folders) {
            EXPECT_EQ(QString::fromUtf8(received), tmp.filePath("locked") + "\n" +
                                                       tmp.filePath("open") +
                                                       "\n2 folder(s) found\nDone");
        } else {
            EXPECT_EQ(QString::fromUtf8(received), tmp.filePath("open/fine.txt") + "\n" +
                                                       tmp.filePath("top.txt") +
                                                       "\n2 file(s) found\nDone");
        }
    }
    // Without root the test's own user needs the bits back to remove the folder.
    ASSERT_EQ(chmod(QFile::encodeName(tmp.filePath("locked")).constData(), 0700), 0);
}

// Rows found before the cancel stay; every folder already open finishes its own loop and reports,
// no further folder is opened. Rows stay unticked until their folder is done.
TEST_F(FolderListingTest, CancelKeepsTheRowsFoundSoFar)
{
    for (const char *name : {"t1.txt", "t2.txt"})
        tmp.writeFile(name);
    for (const char *sub : {"s1", "s2"}) {
        for (int i = 0; i < 300; ++i)
            tmp.writeFile(QString("%1/f%2.txt").arg(sub).arg(i));
        tmp.writeFile(QString("%1/deep/d.txt").arg(sub));
        tmp.writeFile(QString("%1/deep/deeper/e.txt").arg(sub));
    }
    for (const bool folders : {false, true}) {
        if (folders) {
            for (const char *sub : {"s1", "s2"}) {
                for (int i = 0; i < 300; ++i)
                    tmp.makeFolder(QString("%1/deep/g%2/h").arg(sub).arg(i));
            }
        }
        const SearchOptions options = searchButton(tmp.path(), folders);
        FolderListing job(options, &typeNames);
        QString current;
        while (!job.done() && current.isEmpty()) {
            job.run(grid, QDeadlineTimer(0));
            for (const char *sub : {"s1/deep", "s2/deep"}) {
                if (job.messageText() == "Searching " + tmp.filePath(sub) && folders)
                    current = tmp.filePath(sub);
            }
            for (const char *sub : {"s1", "s2"}) {
                if (job.messageText() == "Searching " + tmp.filePath(sub) && !folders)
                    current = tmp.filePath(sub);
            }
        }
        ASSERT_FALSE(current.isEmpty()) << "the listing should still be inside a subfolder";
        ASSERT_GT(grid.rows(), 0);
        EXPECT_EQ(grid.row(1).check, GridRow::Check::None) << "no folder has finished yet";

        job.cancel();
        job.runToEnd(grid);
        Model model{options, current, false, {}};
        EXPECT_EQ(rowPaths(grid), model.run(tmp.path())) << (folders ? "folders" : "files");
        EXPECT_TRUE(allChecked(grid));
        EXPECT_EQ(job.filesText(),
                  QString::number(grid.rows()) + (folders ? " folder(s) found" : " file(s) found"));
        EXPECT_EQ(job.messageText(), QString("Done"));
    }
}

// Names that are not valid UTF-8 cannot be spelled back to the same bytes: acting on such a row
// would rename (or write the tags of) another item. A valid name holding U+FFFD is listed.
TEST_F(FolderListingTest, EveryNameIsListedWhateverItsBytes)
{
    const QByteArray top = QFile::encodeName(tmp.path());
    const auto touch = [&](const QByteArray &name) {
        const int fd = ::open((top + name).constData(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0) << name.toStdString();
        ::close(fd);
    };
    // QTemporaryDir cannot remove these names, so the test does.
    struct RawNames
    {
        QByteArray top;
        ~RawNames()
        {
            ::unlink((top + "bad\xff.txt").constData());
            ::unlink((top + "dir\xfe/inner.txt").constData());
            ::rmdir((top + "dir\xfe").constData());
        }
    } cleanUp{top};
    touch("valid\xef\xbf\xbd.txt");
    touch("bad\xff.txt");
    ASSERT_EQ(::mkdir((top + "dir\xfe").constData(), 0755), 0);
    touch("dir\xfe/inner.txt");
    tmp.writeFile("ok/inner.txt");

    const QString valid = tmp.filePath(QStringLiteral("valid\uFFFD.txt"));
    const QString bad = nameFromBytes(top + "bad\xff.txt");
    const QString badFolder = nameFromBytes(top + "dir\xfe");
    for (const bool details : {true, false}) {
        SearchOptions options = searchButton(tmp.path());
        options.fileDetails = details;
        QStringList files = list(options);
        files.sort();
        QStringList expected{tmp.filePath("ok/inner.txt"), valid, bad, badFolder + "/inner.txt"};
        expected.sort();
        EXPECT_EQ(files, expected) << details;
        for (const QString &file : files)
            EXPECT_EQ(::access(nameToBytes(file).constData(), F_OK), 0) << file.toStdString();
    }
    QStringList folders = list(searchButton(tmp.path(), true));
    folders.sort();
    QStringList expectedFolders{tmp.filePath("ok"), badFolder};
    expectedFolders.sort();
    EXPECT_EQ(folders, expectedFolders);

    // A byte that is not UTF-8 is one character for the filter patterns.
    SearchOptions filtered = searchButton(tmp.path());
    filtered.filterText = QStringLiteral("bad?.txt");
    EXPECT_EQ(list(filtered), QStringList{bad});
}
