#include "Completions.h"
#include "CliRunner.h"
#include "CommandTable.h"
#include "MethodOptions.h"
#include "TempFolder.h"
#include "engine/MethodField.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <set>

// Words in failure messages as text.
static void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

using namespace corvane::cli;
using corvane::test::TempFolder;

namespace {

QStringList commandWords(const CommandEntry &entry)
{
    return QString::fromUtf16(entry.name).split(' ');
}

// The options a command's own --help lists: what its parser really takes.
QStringList helpOptions(const QStringList &command)
{
    const CliRun help = runCli(command + QStringList{"--help"});
    EXPECT_EQ(help.exitCode, 0) << command.join(' ').toStdString();
    QStringList options;
    static const QRegularExpression option(QStringLiteral(R"(^  (-\w, )?(--[\w-]+))"),
                                           QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &match : option.globalMatch(help.out)) {
        if (match.capturedLength(1) > 0)
            options << match.captured(1).chopped(2);
        options << match.captured(2);
    }
    EXPECT_GT(options.size(), 3) << help.out.toStdString();
    return options;
}

QString run(const QString &program, const QStringList &arguments, const QString &folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// What bash's completion offers for the words typed so far (the last one being completed).
std::set<QString> bashOffers(const QString &script, const QStringList &typed, const QString &folder)
{
    QStringList quoted;
    for (const QString &word : typed)
        quoted << "'" + word + "'";
    const QString out = run("bash",
                            {"-c",
                             "source \"$0\"; COMP_WORDS=(corvane-cli " + quoted.join(' ') +
                                 "); COMP_CWORD=" + QString::number(typed.size()) +
                                 "; _corvane_cli; printf '%s\\n' \"${COMPREPLY[@]}\"",
                             script},
                            folder);
    const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
    return {lines.begin(), lines.end()};
}

std::set<QString> fishOffers(const QString &script, const QStringList &typed, const QString &folder)
{
    const QString out =
        run("fish",
            {"-c", "source $argv[1]; complete -C \"corvane-cli " + typed.join(' ') + "\"", "--",
             script},
            folder);
    std::set<QString> offers;
    for (const QString &line : out.split('\n', Qt::SkipEmptyParts))
        offers.insert(line.section('\t', 0, 0));
    return offers;
}

// The lines zsh's completion function gives one command.
QString zshSection(const QString &script, const QString &command)
{
    const qsizetype from = script.indexOf("    '" + command + "')\n");
    EXPECT_GE(from, 0) << command.toStdString();
    return script.mid(from, script.indexOf(";;", from) - from);
}

struct Scripts
{
    TempFolder dir;
    QString bash = dir.writeFile("corvane-cli.bash", runCli({"completion", "bash"}).out.toUtf8());
    QString fish = dir.writeFile("corvane-cli.fish", runCli({"completion", "fish"}).out.toUtf8());
    QString zsh = runCli({"completion", "zsh"}).out;
};

} // namespace

// The completions are made from the options each command registers; this checks them
// against what each command's parser says it takes, in every shell, so none can drift.
TEST(CompletionsTest, EveryShellOffersEveryOptionOfEveryCommand)
{
    Scripts scripts;
    ASSERT_EQ(run("zsh", {"-n", "-c", scripts.zsh}, scripts.dir.path()), QString());
    for (const CommandEntry *entry : commandTable()) {
        const QStringList command = commandWords(*entry);
        const QStringList options = helpOptions(command);
        const std::set<QString> bash =
            bashOffers(scripts.bash, command + QStringList{"-"}, scripts.dir.path());
        const std::set<QString> fish =
            fishOffers(scripts.fish, command + QStringList{"-"}, scripts.dir.path());
        const QString zsh = zshSection(scripts.zsh, command.join(' '));
        for (const QString &option : options) {
            const std::string where = command.join(' ').toStdString() + " " + option.toStdString();
            EXPECT_TRUE(bash.count(option)) << "bash: " << where;
            EXPECT_TRUE(fish.count(option)) << "fish: " << where;
            EXPECT_TRUE(zsh.contains(option + "[") || zsh.contains(option + ",") ||
                        zsh.contains(option + "}"))
                << "zsh: " << where;
        }
    }
}

TEST(CompletionsTest, CommandsMethodsAndChoicesAreOffered)
{
    Scripts scripts;
    TempFolder &dir = scripts.dir;
    dir.makeFolder("music");
    dir.writeFile("list.txt");
    std::set<QString> methods;
    for (const MethodChoice &choice : methodChoices())
        methods.insert(QString::fromLatin1(choice.variant->name));
    const struct
    {
        QStringList typed;
        std::set<QString> offers;
    } cases[] = {
        {{""},
         {"--help", "--version", "list", "preview", "apply", "undo", "history", "tags", "edit",
          "recipe", "completion"}},
        {{"tags", ""}, {"show", "set", "from-names"}},
        {{"recipe", ""}, {"list", "show", "save", "delete"}},
        {{"apply", "--th"}, {"--then"}},
        {{"preview", "--method", ""}, methods},
        {{"preview", "--method", "date", "--period", ""}, {"day", "month", "year"}},
        {{"apply", "--name-case", "p"}, {"proper"}},
        {{"preview", "--part2", "MMM"}, {"MMM", "MMMM"}},
        {{"list", "--sort", "si"}, {"size", "size:desc"}},
        {{"completion", ""}, {"bash", "zsh", "fish"}},
        {{"list", "--folders", "mu"}, {"music"}},
        {{"apply", "--files-from", "li"}, {"list.txt"}},
    };
    for (const auto &c : cases) {
        const std::string typed = c.typed.join(' ').toStdString();
        EXPECT_EQ(bashOffers(scripts.bash, c.typed, dir.path()), c.offers) << "bash: " << typed;
        std::set<QString> fish = fishOffers(scripts.fish, c.typed, dir.path());
        if (fish.erase("music/")) // fish marks folders with their slash
            fish.insert("music");
        std::set<QString> fishExpected = c.offers;
        if (c.typed.last().isEmpty()) // fish offers options once a "-" is typed
            std::erase_if(fishExpected, [](const QString &word) { return word.startsWith('-'); });
        EXPECT_EQ(fish, fishExpected) << "fish: " << typed;
    }
    EXPECT_NE(zshSection(scripts.zsh, "preview")
                  .indexOf("--period[Unit of the date step.]:"
                           "day|month|year:(day month year)"),
              -1);
}
