#include "CliRunner.h"
#include "MediaFixtures.h"
#include "TempFolder.h"
#include "common/NameBytes.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <set>

using corvane::test::TempFolder;

namespace {

QString settingsFile(const TempFolder &dir)
{
    return dir.writeFile("settings/Settings.ini", "[Settings]\nMinNumVal=0\n");
}

// Every line of the output as a JSON object; a line that does not parse fails the test.
std::vector<QJsonObject> jsonLines(const QString &out)
{
    std::vector<QJsonObject> objects;
    for (const QString &line : out.split('\n', Qt::SkipEmptyParts)) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
        EXPECT_TRUE(document.isObject()) << line.toStdString();
        objects.push_back(document.object());
    }
    return objects;
}

// The names of a folder exactly as the file system holds them.
std::set<QByteArray> namesIn(const QString &folder)
{
    std::set<QByteArray> names;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    while (const dirent *entry = dir ? ::readdir(dir) : nullptr) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.insert(name);
    }
    if (dir)
        ::closedir(dir);
    return names;
}

QByteArray nulList(const QStringList &paths)
{
    QByteArray list;
    for (const QString &path : paths)
        list += QFile::encodeName(path) + '\0';
    return list;
}

} // namespace

// Names that break TAB-separated lines, names that look like options and names that are not
// UTF-8 come through the list of paths, the machine output and the journal byte for byte: a
// script numbers them, each in its own folder, and the undo gives every name back.
TEST(CliScriptingTest, AnyNameRoundTripsThroughFilesFromJsonAndUndo)
{
    TempFolder dir;
    const QByteArray names[] = {"tab\there.mp3", "new\nline.mp3",   "-leading dash.mp3",
                                "star*and?.mp3", "bad\xff\xfe.mp3", "latin1 caf\xe9"};
    std::set<QByteArray> before(std::begin(names), std::end(names));
    for (const char *folder : {"one", "two"}) {
        const QByteArray path = QFile::encodeName(dir.makeFolder(folder)) + '/';
        for (const QByteArray &name : names) {
            const int fd = ::open(path + name, O_CREAT | O_WRONLY, 0644);
            ASSERT_GE(fd, 0) << name.toStdString();
            ASSERT_EQ(::write(fd, name.constData(), size_t(name.size())), name.size());
            ::close(fd);
        }
        ASSERT_EQ(namesIn(dir.filePath(folder)), before);
    }
    const QString settings = settingsFile(dir);
    const QString journal = dir.filePath("journal.json");

    // find -print0 | corvane-cli apply --files-from - ...: the script a user would write.
    QProcess script;
    script.setWorkingDirectory(dir.path());
    script.start("/bin/sh", {"-c",
                             "find one two -type f -print0 | \"$0\" apply --files-from - "
                             "--settings \"$1\" --journal \"$2\" --no-history --method numeric "
                             "--start 1 --padding 000 --json",
                             QStringLiteral(CORVANE_CLI_PATH), settings, journal});
    ASSERT_TRUE(script.waitForFinished(120000));
    const QString out = QString::fromUtf8(script.readAllStandardOutput());
    ASSERT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();

    const std::vector<QJsonObject> lines = jsonLines(out);
    const size_t rows = 2 * std::size(names);
    ASSERT_EQ(lines.size(), rows + 1) << out.toStdString(); // the rows, then the summary
    std::set<QByteArray> listed;
    for (size_t i = 0; i < rows; ++i) {
        const QJsonObject &row = lines[i];
        EXPECT_EQ(row["result"].toString(), "ok") << row["error"].toString().toStdString();
        const QByteArray path = corvane::nameToBytes(row["path"].toString());
        const QByteArray name = corvane::nameToBytes(row["name"].toString());
        const QByteArray newPath = corvane::nameToBytes(row["newPath"].toString());
        EXPECT_TRUE(path.endsWith('/' + name)) << path.toStdString();
        EXPECT_EQ(newPath.left(newPath.lastIndexOf('/')), path.left(path.lastIndexOf('/')));
        listed.insert(path);
        // The content shows that the renamed file is the one the row names.
        QFile file(corvane::nameFromBytes(newPath));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << newPath.toStdString();
        EXPECT_EQ(file.readAll(), name);
    }
    for (const char *folder : {"one/", "two/"}) {
        for (const QByteArray &name : names)
            EXPECT_TRUE(listed.count(QFile::encodeName(dir.filePath(folder)) + name));
    }
    EXPECT_EQ(lines[rows]["renamed"].toInt(), int(rows));
    EXPECT_FALSE(lines[rows]["interrupted"].toBool());

    const CliRun undo = runCli({"undo", "--json", journal});
    EXPECT_EQ(undo.exitCode, 0) << undo.err.toStdString();
    std::set<QByteArray> restored;
    std::vector<QJsonObject> undoLines = jsonLines(undo.out);
    ASSERT_FALSE(undoLines.empty());
    // The last object sums the undo up.
    EXPECT_EQ(undoLines.back()["restored"].toInt(), int(listed.size()));
    EXPECT_EQ(undoLines.back()["failed"].toInt(), 0);
    EXPECT_EQ(undoLines.back()["summary"].toString(),
              QString::number(listed.size()) + " file(s) restored.");
    undoLines.pop_back();
    for (const QJsonObject &line : undoLines) {
        EXPECT_EQ(line["result"].toString(), "Undo (OK)") << line["error"].toString().toStdString();
        restored.insert(corvane::nameToBytes(line["path"].toString()));
    }
    EXPECT_EQ(restored, listed);
    for (const char *folder : {"one", "two"})
        EXPECT_EQ(namesIn(dir.filePath(folder)), before);
}

// A photographer's folder in the order it was shot: the phone's, the camera's and the movie's
// times as their clocks read, files without one last (by name) whichever the direction.
TEST(CliScriptingTest, ListSortsByCaptureTimeAndGivesItInJson)
{
    using namespace corvane::test;
    TempFolder dir;
    dir.writeFile("shoot/IMG_0002.HEIC",
                  heifWithExif({{kDateTimeOriginal, "2026:07:14 09:00:05"}}));
    dir.writeFile("shoot/IMG_0001.CR3", cr3WithExif({{kDateTimeOriginal, "2026:07:14 09:00:00"}}));
    dir.writeFile("shoot/DSC_0100.jpg", jpegWithExifTime("2026:07:13 18:30:00"));
    dir.writeFile("shoot/MVI_0003.MOV",
                  quickTimeWithCreation(
                      QDateTime(QDate(2026, 7, 14), QTime(9, 10), Qt::UTC).toSecsSinceEpoch()));
    dir.writeFile("shoot/notes.txt", "no metadata");
    dir.writeFile("shoot/scan.jpg", jpegWithExifTime("0000:00:00 00:00:00"));
    const QString settings = settingsFile(dir);

    const auto listed = [&](const char *sort) {
        const CliRun run = runCli(
            {"list", "--settings", settings, "--json", "--sort", sort, dir.filePath("shoot")});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        QStringList rows;
        for (const QJsonObject &row : jsonLines(run.out))
            rows << row["name"].toString() + " " +
                        (row["taken"].isNull() ? QString("-") : row["taken"].toString());
        return rows;
    };
    EXPECT_EQ(listed("taken"),
              (QStringList{"DSC_0100.jpg 2026-07-13T18:30:00", "IMG_0001.CR3 2026-07-14T09:00:00",
                           "IMG_0002.HEIC 2026-07-14T09:00:05", "MVI_0003.MOV 2026-07-14T09:10:00",
                           "notes.txt -", "scan.jpg -"}));
    EXPECT_EQ(listed("taken:desc"),
              (QStringList{"MVI_0003.MOV 2026-07-14T09:10:00", "IMG_0002.HEIC 2026-07-14T09:00:05",
                           "IMG_0001.CR3 2026-07-14T09:00:00", "DSC_0100.jpg 2026-07-13T18:30:00",
                           "notes.txt -", "scan.jpg -"}));
    // The text listing sorts the same way.
    const CliRun text =
        runCli({"list", "--settings", settings, "--sort", "taken", dir.filePath("shoot")});
    EXPECT_TRUE(text.out.startsWith("DSC_0100.jpg\t")) << text.out.toStdString();
}

TEST(CliScriptingTest, ListAndPreviewInJsonGiveFullPathsBytesAndTimes)
{
    TempFolder dir;
    dir.writeFile("music/a/Track1.mp3", QByteArray(3000, 'x'));
    dir.writeFile("music/b/Track1.mp3");
    dir.makeFolder("music/c");
    const QString settings = settingsFile(dir);
    const QString music = dir.filePath("music");

    const CliRun list = runCli({"list", "--settings", settings, "--recurse", "--json", music});
    ASSERT_EQ(list.exitCode, 0) << list.err.toStdString();
    const std::vector<QJsonObject> rows = jsonLines(list.out);
    ASSERT_EQ(rows.size(), 2u);
    for (const QJsonObject &row : rows) {
        EXPECT_EQ(row["kind"].toString(), "file");
        EXPECT_EQ(row["path"].toString(), row["location"].toString() + "/Track1.mp3");
        EXPECT_EQ(row["size"].toInteger(), row["location"].toString().endsWith("/a") ? 3000 : 0);
        // ISO 8601 with the offset, as a script's date parser reads it.
        EXPECT_TRUE(QDateTime::fromString(row["modified"].toString(), Qt::ISODate).isValid());
        EXPECT_TRUE(row["modified"].toString().endsWith("+00:00"));
        EXPECT_TRUE(row["ticked"].toBool());
        EXPECT_TRUE(row["taken"].isNull());
    }

    const CliRun folders = runCli({"list", "--settings", settings, "--folders", "--json", music});
    const std::vector<QJsonObject> folderRows = jsonLines(folders.out);
    ASSERT_EQ(folderRows.size(), 3u);
    EXPECT_EQ(folderRows[0]["kind"].toString(), "folder");
    EXPECT_TRUE(folderRows[0]["size"].isNull());

    const CliRun preview =
        runCli({"preview", "--settings", settings, "--recurse", "--rows", "2", "--json", "--method",
                "insert", "--text", "0", "--position", "6", music});
    ASSERT_EQ(preview.exitCode, 0) << preview.err.toStdString();
    const std::vector<QJsonObject> previewed = jsonLines(preview.out);
    ASSERT_EQ(previewed.size(), 1u);
    EXPECT_EQ(previewed[0]["row"].toInt(), 2);
    EXPECT_EQ(previewed[0]["path"].toString(), rows[1]["path"].toString());
    EXPECT_EQ(previewed[0]["newName"].toString(), "Track01.mp3");
    EXPECT_TRUE(previewed[0]["problems"].isArray());
    EXPECT_TRUE(dir.exists("music/a/Track1.mp3"));
}

// Mistakes in what a script passes stop it before anything is renamed, naming what is wrong.
TEST(CliScriptingTest, BadRowsAndPathListsAreRefusedBeforeAnyRename)
{
    TempFolder dir;
    dir.writeFile("files/a.txt");
    dir.writeFile("files/b.txt");
    const QString settings = settingsFile(dir);
    const QString files = dir.filePath("files");
    const QStringList rename = {"--settings",    settings,   "--method",
                                "prefix-suffix", "--prefix", "x_"};
    const struct
    {
        QStringList arguments;
        QByteArray input;
        const char *message;
    } cases[] = {
        {QStringList{"apply", "--rows", "2,9"} + rename + QStringList{files},
         {},
         "--rows names row 9, but the listing has 2 row(s)"},
        {QStringList{"list", "--rows", "3-4", files}, {}, "row 3, but the listing has 2 row(s)"},
        {QStringList{"apply", "--files-from", "-"} + rename,
         nulList({files + "/a.txt", files + "/missing.txt", files + "/b.txt"}),
         "cannot find \"%1/missing.txt\": No such file or directory"},
        {QStringList{"apply", "--files-from-lines", "-"} + rename, "files/a.txt\nfiles/b.txt/\n",
         "cannot find \"files/b.txt/\": Not a directory"},
        {QStringList{"apply", "--files-from", files} + rename,
         {},
         "cannot read the list of paths \"%1\": it is a folder"},
        {QStringList{"apply", "--files-from", "-"} + rename + QStringList{files},
         {},
         "a folder cannot be given together with a list of paths"},
        {QStringList{"preview", "--recurse", "--files-from", "-"} + rename,
         {},
         "--recurse applies to a folder listing, not to a list of paths"},
        {QStringList{"list", "--settings", dir.path()}, {}, "is a folder, not a file"},
    };
    for (const auto &c : cases) {
        const CliRun run = runCli(c.arguments, dir.path(), c.input);
        const QString message = QString::fromUtf8(c.message).replace("%1", files);
        EXPECT_EQ(run.exitCode, 2) << message.toStdString();
        EXPECT_TRUE(run.err.contains(message)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_TRUE(dir.exists("files/a.txt") && dir.exists("files/b.txt"));
    }
}
