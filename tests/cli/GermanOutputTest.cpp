#include "CliRunner.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

using namespace corvane::test;

namespace {

// The environment of a user whose system speaks German; the locale need not be installed, the
// program reads the language from the variables.
QProcessEnvironment withLanguage(const QString &lang)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("LC_ALL");
    environment.remove("LC_MESSAGES");
    environment.remove("LANGUAGE");
    environment.insert("LANG", lang);
    return environment;
}

} // namespace

TEST(GermanOutput, HelpFollowsTheLanguageOfTheEnvironment)
{
    const CliRun german = runCli({"--help"}, {}, {}, withLanguage("de_DE.UTF-8"));
    EXPECT_EQ(german.exitCode, 0);
    EXPECT_TRUE(german.out.startsWith("Aufruf:\n  corvane-cli list    [AUFLISTUNG]"))
        << german.out.toStdString();
    const CliRun english = runCli({"--help"}, {}, {}, withLanguage("C.UTF-8"));
    EXPECT_TRUE(english.out.startsWith("Usage:\n  corvane-cli list    [LISTING]"));
    // A command's own help names the command in either language.
    EXPECT_TRUE(runCli({"list", "--help"}, {}, {}, withLanguage("de_DE.UTF-8"))
                    .out.startsWith("Aufruf: corvane-cli list [Optionen] DIR\n"));
}

// Output for programs stays English: the same JSON whatever the language.
TEST(GermanOutput, JsonIsTheSameInEveryLanguage)
{
    TempFolder folder;
    folder.writeFile("a.txt", "a");
    const QStringList preview{"preview",  "--json", "--method",   "prefix-suffix",
                              "--prefix", "x_",     folder.path()};
    const CliRun german = runCli(preview, {}, {}, withLanguage("de_DE.UTF-8"));
    const CliRun english = runCli(preview, {}, {}, withLanguage("C.UTF-8"));
    EXPECT_EQ(german.exitCode, 0) << german.err.toStdString();
    EXPECT_TRUE(english.out.contains("x_a.txt"));
    EXPECT_EQ(german.out, english.out);

    // A problem of the plan, which the window shows in German, stays English here too.
    const QStringList hidden{"preview",  "--json", "--method",   "prefix-suffix",
                             "--prefix", ".",      folder.path()};
    const CliRun germanHidden = runCli(hidden, {}, {}, withLanguage("de_DE.UTF-8"));
    const CliRun englishHidden = runCli(hidden, {}, {}, withLanguage("C.UTF-8"));
    EXPECT_TRUE(englishHidden.out.contains("the item will be hidden"))
        << englishHidden.out.toStdString();
    EXPECT_EQ(germanHidden.out, englishHidden.out);
}

// Errors are read by the user: they follow the language, the program's name before them.
TEST(GermanOutput, ErrorsFollowTheLanguageOfTheEnvironment)
{
    TempFolder folder;
    const QString missing = folder.filePath("none.ini");
    const QStringList list{"list", "--settings", missing, folder.path()};
    const CliRun german = runCli(list, {}, {}, withLanguage("de_DE.UTF-8"));
    EXPECT_NE(german.exitCode, 0);
    EXPECT_EQ(german.err,
              QString::fromUtf8("corvane-cli: die Einstellungsdatei %1 ist nicht vorhanden\n")
                  .arg(missing));
    const CliRun english = runCli(list, {}, {}, withLanguage("C.UTF-8"));
    EXPECT_EQ(english.err, QString("corvane-cli: settings file %1 does not exist\n").arg(missing));

    // So do the problems a preview reports beside its names.
    folder.writeFile("a.txt", "a");
    const QStringList hidden{"preview",  "--method", "prefix-suffix",
                             "--prefix", ".",        folder.path()};
    EXPECT_EQ(
        runCli(hidden, {}, {}, withLanguage("de_DE.UTF-8")).err,
        QString::fromUtf8("Zeile 1: a.txt -> .a.txt: Der neue Name beginnt mit \u201e.\u201c: "
                          "Der Eintrag wird versteckt.\n"));
    EXPECT_EQ(runCli(hidden, {}, {}, withLanguage("C.UTF-8")).err,
              "row 1: a.txt -> .a.txt: The new name starts with \".\": the item will be hidden.\n");
}
