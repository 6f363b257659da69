#include "MethodOptions.h"
#include "CommandParser.h"
#include "RowList.h"
#include "engine/MethodField.h"
#include "engine/MethodTable.h"
#include "engine/MethodUnit.h"
#include "settings/ProgramSettings.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace corvane;
using namespace corvane::cli;

namespace {

Result<MethodParameters> parse(QStringList args, const ProgramSettings &settings = {})
{
    CommandParser command("preview", {});
    addMethodOptions(command);
    QCommandLineParser &parser = command.options();
    args.prepend("corvane-cli");
    EXPECT_TRUE(parser.parse(args)) << parser.errorText().toStdString();
    return methodFromOptions(parser, settings);
}

} // namespace

TEST(MethodOptionsTest, AbsentOptionsKeepTheFieldDefaults)
{
    ProgramSettings settings;
    settings.MinNumVal = 3;
    settings.MinAlphVal = "c";

    const Result<MethodParameters> numeric = parse({"--method", "numeric"}, settings);
    ASSERT_TRUE(numeric.ok());
    EXPECT_EQ(numeric.value().selectedTab, MethodTab::AlphaNumeric);
    EXPECT_EQ(numeric.value().alphaNumeric.txtStartWith, "3");
    EXPECT_EQ(numeric.value().alphaNumeric.txtIncrement, "1");

    const Result<MethodParameters> alphabetic = parse({"--method", "alphabetic"}, settings);
    EXPECT_TRUE(alphabetic.value().alphaNumeric.optAlphabetic);
    EXPECT_EQ(alphabetic.value().alphaNumeric.txtStartWith, "c");
}

TEST(MethodOptionsTest, ValuesAreTakenAsTyped)
{
    const Result<MethodParameters> replace =
        parse({"--method", "replace", "--find", " a ", "--with", "", "--first", " 2",
               "--case-sensitive"});
    ASSERT_TRUE(replace.ok());
    const ReplaceRemoveParameters &r = replace.value().replaceRemove;
    EXPECT_EQ(r.txtReplaceThis, " a ");
    EXPECT_EQ(r.txtReplaceWith, "");
    EXPECT_EQ(r.txtStartOnOccurance, " 2");
    EXPECT_TRUE(r.chkCaseSensitive);
    EXPECT_FALSE(r.optRemove);

    const Result<MethodParameters> date =
        parse({"--method", "date", "--date", "2026-12-05", "--period", "month", "--part1", "YYYY",
               "--sep1", "-", "--decrement"});
    ASSERT_TRUE(date.ok());
    EXPECT_EQ(date.value().date.dtpStartDate, QDate(2026, 12, 5));
    EXPECT_EQ(date.value().date.cmbPeriod, "Month");
    EXPECT_EQ(date.value().date.cmbDtPart1, "YYYY");
    EXPECT_EQ(date.value().date.cmbDtPart2, "MMM");
    EXPECT_TRUE(date.value().date.optDtDecrement);

    const Result<MethodParameters> general =
        parse({"--method", "general", "--name-case", "proper", "--extension", "txt"});
    EXPECT_EQ(general.value().general.cmbNewFileNameFormat, "Proper Case");
    EXPECT_TRUE(general.value().general.chkAddChangeExtension);
    EXPECT_EQ(general.value().general.txtAddChangeExtension, "txt");
}

TEST(MethodOptionsTest, RefusesWhatNoFieldCouldHold)
{
    struct Case
    {
        QStringList args;
        const char *errorPart;
    };
    const Case cases[] = {
        {{}, "--method is required"},
        {{"--method", "shuffle"}, "unknown method"},
        {{"--method", "remove", "--with", "x"}, "--with is not an option of the remove method"},
        {{"--method", "numeric", "--text", "x"}, "--text is not an option"},
        {{"--method", "date", "--date", "2026-02-30"}, "invalid --date"},
        {{"--method", "date", "--period", "week"}, "invalid --period"},
        {{"--method", "date", "--part2", "Q"}, "invalid --part2"},
        {{"--method", "general", "--ext-case", "title"}, "invalid --ext-case"},
    };
    for (const Case &c : cases) {
        const Result<MethodParameters> choice = parse(c.args);
        EXPECT_TRUE(!choice.ok() && choice.error().contains(c.errorPart))
            << c.args.join(' ').toStdString() << " -> " << choice.error().toStdString();
    }
}

TEST(RowListTest, ReadsRangesAndRefusesMalformedLists)
{
    const Result<RowList> parsed = RowList::parse("1,3-5,9");
    ASSERT_TRUE(parsed.ok());
    const RowList &rows = parsed.value();
    for (int r : {1, 3, 4, 5, 9})
        EXPECT_TRUE(rows.contains(r)) << r;
    for (int r : {0, 2, 6, 8, 10})
        EXPECT_FALSE(rows.contains(r)) << r;
    EXPECT_TRUE(RowList::parse("1-2000000000").value().contains(1999999999));

    for (const char *bad : {"", "0", "a", "5-3", "1,,2", "-4", "3-"})
        EXPECT_EQ(RowList::parse(bad).error(),
                  QString("invalid row list \"%1\": expected row numbers such as 1,3-5,9").arg(bad))
            << bad;
}

// Completions and --help list the options from the methods' descriptions: a name is one entry,
// fields that share an option agree on it, and the words a choice offers are the ones the
// method accepts.
TEST(MethodOptionsTest, TheMethodsListEachOptionOnceWithTheWordsItAccepts)
{
    QStringList names;
    for (const MethodOption &option : allMethodOptions()) {
        EXPECT_FALSE(names.contains(option.name)) << option.name.toStdString();
        names << option.name;
    }
    for (const MethodChoice &choice : methodChoices()) {
        for (const char *name : choice.variant->options) {
            SCOPED_TRACE(std::string(choice.variant->name) + " --" + name);
            const MethodField *field = findMethodOption(choice.unit->tab, QLatin1StringView(name));
            ASSERT_NE(field, nullptr);
            const std::vector<MethodOption> all = allMethodOptions();
            const auto shown = std::find_if(all.begin(), all.end(),
                                            [&](const MethodOption &o) { return o.name == name; });
            ASSERT_NE(shown, all.end());
            EXPECT_EQ(shown->description, QString::fromLatin1(field->help));
            for (const QString &word : choiceWords(*field))
                EXPECT_TRUE(shown->choices.contains(word)) << word.toStdString();
            EXPECT_EQ(shown->valueName,
                      QString::fromLatin1(field->valueName ? field->valueName : ""));
            // The words a field offers are those its method takes; an option that fields
            // share lists the first one's (--missing offers "use-modified" for dates only).
            for (const QString &word : choiceWords(*field)) {
                const auto chosen =
                    parse({"--method", choice.variant->name, QStringLiteral("--") + name, word});
                EXPECT_TRUE(chosen.ok())
                    << word.toStdString() << ": " << chosen.error().toStdString();
            }
        }
    }
    EXPECT_TRUE(names.contains("number-repeats")); // every method's
}

// Typed texts follow the window's input rules: what a field would not take is refused, naming
// the option, and an alphabetic start is lowered as the field lowers it.
TEST(MethodOptionsTest, TypedTextsFollowTheWindowsInputRules)
{
    struct Case
    {
        QStringList arguments;
        const char *error;
    };
    const Case refused[] = {
        {{"--method", "prefix-suffix", "--prefix", "a/b"},
         "invalid --prefix \"a/b\": expected a text without | \\ ? > < : / * or \""},
        {{"--method", "replace", "--find", "x", "--with", "a:b"},
         "invalid --with \"a:b\": expected a text without | \\ ? > < : / * or \""},
        {{"--method", "insert", "--text", "\"q\""},
         "invalid --text \"\"q\"\": expected a text without | \\ ? > < : / * or \""},
        {{"--method", "date", "--sep1", "*"},
         "invalid --sep1 \"*\": expected a text without | \\ ? > < : / * or \""},
        {{"--method", "alphabetic", "--start", "a1"},
         "invalid --start \"a1\": expected letters from a to z"},
    };
    for (const Case &c : refused) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Result<MethodParameters> parsed = parse(c.arguments);
        ASSERT_FALSE(parsed.ok());
        EXPECT_EQ(parsed.error(), c.error);
    }
    const Result<MethodParameters> lowered = parse({"--method", "alphabetic", "--start", "ABc"});
    ASSERT_TRUE(lowered.ok()) << lowered.error().toStdString();
    EXPECT_EQ(lowered.value().alphaNumeric.txtStartWith, "abc");
}
