#include "CliRunner.h"
#include "TempFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <dirent.h>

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

// Names that shells and line-based tools trip over come through the list, the machine output
// and the journal unchanged, each renamed in its own folder. (A new name may not hold a TAB or a
// line break: RenameFile refuses control characters.)
TEST(CliScriptingTest, AnyNameRoundTripsThroughFilesFromJsonAndUndo)
{
    TempFolder dir;
    const QStringList names = {"star*and?.mp3", "quote\"and\\back.mp3", "-leading dash.mp3",
                               "plain.mp3"};
    for (const QString &name : names) {
        dir.writeFile("one/" + name, name.toUtf8());
        dir.writeFile("two/" + name, name.toUtf8());
    }
    const std::set<QByteArray> before = namesIn(dir.filePath("one"));
    const QString settings = settingsFile(dir);
    const QString journal = dir.filePath("journal.json");

    // find -print0 | corvane-cli apply --files-from - ...: the script a user would write.
    QProcess script;
    script.setWorkingDirectory(dir.path());
    script.start("/bin/sh", {"-c",
                             "find one two -type f -print0 | \"$0\" apply --files-from - "
                             "--settings \"$1\" --journal \"$2\" --method prefix-suffix "
                             "--prefix x_ --json",
                             QStringLiteral(CORVANE_CLI_PATH), settings, journal});
    ASSERT_TRUE(script.waitForFinished(120000));
    const QString out = QString::fromUtf8(script.readAllStandardOutput());
    ASSERT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();

    const std::vector<QJsonObject> lines = jsonLines(out);
    ASSERT_EQ(lines.size(), 9u) << out.toStdString(); // eight rows and the summary
    std::set<QString> renamedPaths;
    for (size_t i = 0; i < 8; ++i) {
        const QJsonObject &row = lines[i];
        EXPECT_EQ(row["result"].toString(), "ok");
        const QString path = row["path"].toString();
        EXPECT_TRUE(path.startsWith(dir.path())) << path.toStdString();
        EXPECT_EQ(row["newPath"].toString(),
                  path.left(path.lastIndexOf('/') + 1) + "x_" + row["name"].toString());
        renamedPaths.insert(row["newPath"].toString());
    }
    EXPECT_EQ(lines[8]["renamed"].toInt(), 8);
    EXPECT_EQ(lines[8]["summary"].toString(), "8 file(s) renamed successfully.");
    for (const QString &name : names) {
        for (const char *folder : {"one/", "two/"}) {
            EXPECT_TRUE(renamedPaths.count(dir.filePath(folder + ("x_" + name))));
            EXPECT_EQ(dir.readFile(folder + ("x_" + name)), name.toUtf8());
        }
    }

    const CliRun undo = runCli({"undo", journal});
    EXPECT_EQ(undo.exitCode, 0) << undo.err.toStdString();
    EXPECT_EQ(namesIn(dir.filePath("one")), before);
    EXPECT_EQ(namesIn(dir.filePath("two")), before);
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
