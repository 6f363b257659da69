// Batches of several steps through the real program: steps on the command line, one journal,
// one history batch and one undo for all of them.
#include "CliRunner.h"
#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

using corvane::test::TempFolder;

namespace {

// The program with its own history, configuration and environment.
class Program
{
public:
    explicit Program(const TempFolder &dir)
        : m_settings(dir.writeFile("settings/Settings.ini", "[Settings]\n")),
          m_state(dir.filePath("state")), m_config(dir.filePath("config"))
    {
    }

    CliRun run(QStringList args, const QByteArray &input = {},
               const QStringList &environment = {}) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_STATE_HOME", m_state);
        env.insert("XDG_CONFIG_HOME", m_config);
        for (const QString &pair : environment)
            env.insert(pair.section('=', 0, 0), pair.section('=', 1));
        // After the command's name, of one word or two.
        const int at = args[0] == "recipe" ? 2 : 1;
        args.insert(at, "--settings");
        args.insert(at + 1, m_settings);
        return runCli(args, {}, input, env);
    }

    std::vector<QJsonObject> history() const
    {
        std::vector<QJsonObject> batches;
        for (const QString &line : run({"history", "--json"}).out.split('\n', Qt::SkipEmptyParts))
            batches.push_back(QJsonDocument::fromJson(line.toUtf8()).object());
        return batches;
    }

    QString configFolder() const { return m_config; }

private:
    QString m_settings;
    QString m_state;
    QString m_config;
};

QStringList namesIn(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

const QStringList kPhotos = {"IMG_0001.JPG", "IMG_0002.JPG", "Notes.TXT"};

QString photoFolder(const TempFolder &dir)
{
    for (const QString &name : kPhotos)
        dir.writeFile("photos/" + name, name.toUtf8());
    return dir.filePath("photos");
}

} // namespace

// "--then" makes steps; the apply renames each item once, under one journal and one history
// batch that list each step, and one undo puts every name back.
TEST(StepsCommandTest, StepsOnTheCommandLineApplyAsOneBatchAndUndoAsOne)
{
    TempFolder dir;
    const Program cli(dir);
    const QString folder = photoFolder(dir);
    const QStringList steps = {
        "--sort",  "name",        "--method", "replace",        "--find",  "IMG_",
        "--with",  "photo-",      "--then",   "--method",       "numeric", "--start",
        "1",       "--padding",   "00",       "--insert-after", "--then",  "--method",
        "general", "--name-case", "lower",    "--ext-case",     "lower"};

    const CliRun preview = cli.run(QStringList{"preview"} + steps + QStringList{folder});
    ASSERT_EQ(preview.exitCode, 0) << preview.err.toStdString();
    EXPECT_EQ(preview.out, "IMG_0001.JPG\t01photo-0001.jpg\nIMG_0002.JPG\t02photo-0002.jpg\n"
                           "Notes.TXT\t03notes.txt\n");

    const CliRun apply = cli.run(QStringList{"apply"} + steps +
                                 QStringList{"--journal", dir.filePath("j.journal"), folder});
    ASSERT_EQ(apply.exitCode, 0) << apply.err.toStdString();
    EXPECT_EQ(namesIn(folder),
              QStringList({"01photo-0001.jpg", "02photo-0002.jpg", "03notes.txt"}));
    EXPECT_TRUE(apply.out.contains("METHOD : Steps\n\nPARAMETER VALUE : \nStep 1 : Replace/Remove\n"
                                   "\tReplace/Remove : Replace\n"));
    EXPECT_TRUE(apply.out.contains("Step 3 : General\n\tConvert File To : Lower Case\n"));
    EXPECT_EQ(apply.out.count("] = OK"), 3);

    const std::vector<QJsonObject> batches = cli.history();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0]["what"].toString(), "Steps (Replace/Remove, AlphaNumeric, General)");
    EXPECT_TRUE(batches[0]["recipe"].isNull());
    const QJsonArray parameters = batches[0]["parameters"].toArray();
    EXPECT_EQ(parameters.first().toString(), "Step 1 : Replace/Remove");
    EXPECT_TRUE(parameters.contains(QJsonValue("Step 2 : AlphaNumeric")));
    EXPECT_EQ(batches[0]["items"].toInt(), 3);

    const CliRun undo = cli.run({"undo", dir.filePath("j.journal")});
    ASSERT_EQ(undo.exitCode, 0) << undo.err.toStdString();
    EXPECT_EQ(namesIn(folder), kPhotos);
}

// A step group that names no method, or takes another method's option, is a usage error that
// says which step; nothing is renamed.
TEST(StepsCommandTest, ABadStepGroupIsAUsageErrorNamingTheStep)
{
    TempFolder dir;
    const Program cli(dir);
    const QString folder = photoFolder(dir);
    struct Case
    {
        QStringList arguments;
        const char *error;
    };
    const Case cases[] = {
        {{"--method", "replace", "--find", "IMG_", "--then"}, "step 2: --method is required"},
        {{"--method", "replace", "--find", "IMG_", "--then", "--method", "general", "--prefix",
          "x"},
         "step 2: --prefix is not an option of the general method"},
        {{"--method", "general", "--then", "--method", "replace", "--with", "x"},
         "Step 2 (Replace/Remove): Replace this text must be entered."},
    };
    for (const Case &c : cases) {
        const CliRun apply = cli.run(QStringList{"apply"} + c.arguments + QStringList{folder});
        EXPECT_EQ(apply.exitCode, 2);
        EXPECT_TRUE(apply.err.contains(c.error)) << apply.err.toStdString();
        EXPECT_EQ(namesIn(folder), kPhotos);
    }
}

// "--method list" takes the new names from a file, NUL-separated or one per line, or from
// standard input; a list that does not fit the ticked rows is refused.
TEST(StepsCommandTest, TheListMethodTakesItsNamesFromAFile)
{
    TempFolder dir;
    const Program cli(dir);
    const QString folder = photoFolder(dir);
    const QString lines = dir.writeFile("names.txt", "first\nsecond.png\nthird\n");
    const QString nul = dir.writeFile("names.bin", QByteArray("a b\0c\0d\0", 8));
    const QStringList listing = {"--sort", "name", "--method", "list"};

    CliRun run = cli.run({"preview", "--sort", "name", "--method", "list", "--names-from-lines",
                          lines, "--keep-extension", folder});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "IMG_0001.JPG\tfirst.JPG\nIMG_0002.JPG\tsecond.png\nNotes.TXT\tthird.TXT\n");
    run = cli.run({"preview", "--sort", "name", "--method", "list", "--names-from", nul, folder});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "IMG_0001.JPG\ta b\nIMG_0002.JPG\tc\nNotes.TXT\td\n");
    run = cli.run(
        {"preview", "--sort", "name", "--method", "list", "--names-from-lines", "-", folder},
        "x\ny\nz\n");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "IMG_0001.JPG\tx\nIMG_0002.JPG\ty\nNotes.TXT\tz\n");

    run = cli.run({"apply", "--method", "list", "--names-from-lines", "-", folder}, "x\ny\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("The list holds 2 name(s) for 3 ticked row(s)"))
        << run.err.toStdString();
    EXPECT_EQ(namesIn(folder), kPhotos);
}

// A recipe saved from the command line runs by its name, shows in the list, and names itself
// in the log and the history.
TEST(StepsCommandTest, ASavedRecipeRunsByItsName)
{
    TempFolder dir;
    const Program cli(dir);
    const QString folder = photoFolder(dir);
    CliRun run =
        cli.run({"recipe", "save", "holiday", "--method", "replace", "--find", "IMG_", "--with",
                 "photo-", "--then", "--method", "general", "--ext-case", "lower"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString file = cli.configFolder() + "/corvane/recipes/holiday.corvane-recipe";
    EXPECT_EQ(run.out, file + "\n");
    EXPECT_EQ(cli.run({"recipe", "list"}).out, "holiday\n");
    const CliRun shown = cli.run({"recipe", "show", "holiday"});
    EXPECT_TRUE(shown.out.startsWith("[Recipe]\nName=holiday\nVersion=1\n"))
        << shown.out.toStdString();
    EXPECT_TRUE(shown.out.contains("[Step 2]\nMethod=General\n"));

    run = cli.run({"preview", "--sort", "name", "--recipe", "holiday", folder});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "IMG_0001.JPG\tphoto-0001.jpg\nIMG_0002.JPG\tphoto-0002.jpg\n"
                       "Notes.TXT\tNotes.txt\n");
    run = cli.run({"apply", "--recipe", file, folder});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("METHOD : Steps\nRECIPE : holiday\n"));
    const std::vector<QJsonObject> batches = cli.history();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0]["recipe"].toString(), "holiday");

    EXPECT_EQ(cli.run({"recipe", "delete", "holiday"}).exitCode, 0);
    EXPECT_EQ(cli.run({"recipe", "list"}).out, "");
    run = cli.run({"preview", "--recipe", "holiday", folder});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("holiday.corvane-recipe cannot be read")) << run.err.toStdString();
    run = cli.run({"preview", "--recipe", file, "--method", "general", folder});
    EXPECT_EQ(run.exitCode, 2);
}

// "edit" renames as the editor left the names; a changed number of lines renames nothing.
TEST(StepsCommandTest, EditRenamesAsTheEditorLeftTheNames)
{
    TempFolder dir;
    const Program cli(dir);
    const QString folder = photoFolder(dir);
    // The editor script turns every "IMG_" into "Trip " and puts its file's name aside.
    const QString rewrite =
        dir.writeFile("rewrite.sh", "#!/bin/sh\nsed -i 's/IMG_/Trip /' \"$1\"\n");
    const QString addLine = dir.writeFile("addline.sh", "#!/bin/sh\necho extra.txt >> \"$1\"\n");
    QFile::setPermissions(rewrite, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(addLine, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    CliRun run = cli.run({"edit", "--sort", "name", folder}, {}, {"VISUAL=", "EDITOR=" + addLine});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("4 line(s) for 3 name(s)")) << run.err.toStdString();
    EXPECT_EQ(namesIn(folder), kPhotos);

    // Not a terminal and no --yes: the plan is printed and nothing is renamed.
    run = cli.run({"edit", "--sort", "name", folder}, {}, {"VISUAL=" + rewrite});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.contains("IMG_0001.JPG\tTrip 0001.JPG\n")) << run.out.toStdString();
    EXPECT_EQ(namesIn(folder), kPhotos);

    run = cli.run({"edit", "--yes", "--sort", "name", folder}, {}, {"VISUAL=" + rewrite});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(namesIn(folder), QStringList({"Notes.TXT", "Trip 0001.JPG", "Trip 0002.JPG"}));
    EXPECT_EQ(cli.history().size(), 1u);
}
