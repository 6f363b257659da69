#include "MethodFixture.h"

#include "engine/MethodDispatch.h"
#include "engine/RenameCheck.h"
#include "execution/RenameLog.h"

using namespace corvane;
using namespace corvane::test;

namespace {

using RegexReplaceTest = MethodFixture;

// The Replace/Remove tab with its regular expression box ticked (or not), as the window and
// the command line fill it.
ReplaceRemoveParameters &regexTab(MethodParameters &parameters, bool regex = true)
{
    parameters.selectedTab = MethodTab::ReplaceRemove;
    parameters.replaceRemove.chkRegularExpression = regex;
    return parameters.replaceRemove;
}

TEST_F(RegexReplaceTest, GroupsOccurrencesAndCaseWorkOnTheBaseName)
{
    struct Case
    {
        QString name;
        QString find;
        QString with;
        QString first;
        QString count;
        bool all;
        bool caseSensitive;
        QString expected;
    };
    const Case cases[] = {
        {"IMG_0801.jpg", "IMG_(\\d+)", "Holiday $1", "", "", true, false, "Holiday 0801.jpg"},
        {"2026-12-05 notes.txt", "(\\d{4})-(\\d\\d)-(\\d\\d)", "$3.$2.$1", "", "", true, false,
         "05.12.2026 notes.txt"},
        {"take 2026.txt", "(?<year>\\d{4})", "y${year}-$0", "", "", true, false,
         "take y2026-2026.txt"},
        {"a.txt", "a", "$$1 $x", "", "", true, false, "$1 $x.txt"},
        {"Photo photo.txt", "photo", "img", "", "", true, false, "img img.txt"},
        {"Photo photo.txt", "photo", "img", "", "", true, true, "Photo img.txt"},
        // The occurrence fields count matches; the default is the first one only.
        {"a1b2c3.txt", "\\d", "#", "2", "1", false, false, "a1b#c3.txt"},
        {"a1b2c3.txt", "\\d", "#", "", "", false, false, "a#b2c3.txt"},
        {"a1b2c3.txt", "\\d", "#", "5", "", false, false, "a1b2c3.txt"},
        // An empty match inserts; the extension is never searched.
        {"abc.txt", "^", "x_", "", "", true, false, "x_abc.txt"},
        {"x.y.txt", "\\.", "_", "", "", true, false, "x_y.txt"},
        {"(a).txt", "\\((\\w)\\)", "[$1]", "", "", true, false, "[a].txt"},
        // A group that took no part in the match is empty.
        {"ab.txt", "a(x)?b", "<$1>", "", "", true, false, "<>.txt"},
    };
    for (const Case &c : cases) {
        setRows({{c.name}});
        ReplaceRemoveParameters &p = regexTab(parameters);
        p.txtReplaceThis = c.find;
        p.txtReplaceWith = c.with;
        p.txtStartOnOccurance = c.first;
        p.txtOccuranceCount = c.count;
        p.chkAllOccurance = c.all;
        p.chkCaseSensitive = c.caseSensitive;
        ASSERT_TRUE(ran(runSelectedMethod(context)).ok()) << c.find.toStdString();
        EXPECT_EQ(newNames(), QStringList{c.expected}) << c.find.toStdString();
    }
}

TEST_F(RegexReplaceTest, RemoveDropsTheMatchesAndPlainTextStaysPlain)
{
    setRows({{"track 01 (live).mp3"}});
    ReplaceRemoveParameters &p = regexTab(parameters);
    p.optRemove = true;
    p.txtReplaceThis = " ?\\(.*\\)";
    p.txtReplaceWith = "ignored $1";
    ASSERT_TRUE(ran(runSelectedMethod(context)).ok());
    EXPECT_EQ(newNames(), QStringList{"track 01.mp3"});

    // Without the box the same find text is taken literally, as ever.
    regexTab(parameters, false);
    p.optRemove = false;
    p.txtReplaceThis = "(live)";
    p.txtReplaceWith = "";
    ASSERT_TRUE(ran(runSelectedMethod(context)).ok());
    EXPECT_EQ(newNames(), QStringList{"track 01 .mp3"});
}

TEST_F(RegexReplaceTest, ABadPatternOrAMissingGroupFailsThePreviewAndSaysWhere)
{
    setRows({{"a.txt"}});
    struct Case
    {
        QString find;
        QString with;
        const char *says;
    };
    const Case cases[] = {
        {"a(b", "", "at character 4"},
        {"[z-a]", "", "not valid"},
        {"(a)", "$2", "group $2"},
        {"(?<x>a)", "${y}", "group ${y}"},
    };
    for (const Case &c : cases) {
        ReplaceRemoveParameters &p = regexTab(parameters);
        p.txtReplaceThis = c.find;
        p.txtReplaceWith = c.with;
        const Status status = ran(runSelectedMethod(context));
        ASSERT_FALSE(status.ok()) << c.find.toStdString();
        EXPECT_TRUE(status.error().contains(QLatin1String(c.says)))
            << c.find.toStdString() << " -> " << status.error().toStdString();
    }
}

// A pattern that can match the same text in very many ways makes the engine give up on a long
// name: that row fails, saying so with the pattern and the limit, and the other rows go on.
TEST_F(RegexReplaceTest, ARowTheEngineGivesUpOnFailsNamingThePatternsLimit)
{
    const QString longName = QString(40, 'a') + "!.txt";
    setRows({{"a b.txt"}, {longName}});
    ReplaceRemoveParameters &p = regexTab(parameters);
    p.txtReplaceThis = "(\\w+\\s?)*$";
    p.txtReplaceWith = "x";
    ASSERT_TRUE(ran(runSelectedMethod(context)).ok());
    ASSERT_EQ(records.Count(), 2);
    const QString gaveUp = "The regular expression \"(\\w+\\s?)*$\" gives up on this name: "
                           "matching it takes more than the 1000000 steps the engine allows.";
    EXPECT_EQ(records.records()[0].methodError.text(), "");
    EXPECT_EQ(records.records()[1].methodError.text(), gaveUp);
    EXPECT_EQ(records.records()[1].NewFile, longName);
    EXPECT_EQ(records.records()[0].NewFile, "x.txt");

    const RenameCheckResult check = checkRenames(records.records());
    EXPECT_EQ(check.problems[1].error, gaveUp);
    EXPECT_EQ(check.errorCount, 1);
}

TEST_F(RegexReplaceTest, TheLogSaysSoOnlyWhenTheBoxIsTicked)
{
    ReplaceRemoveParameters &p = regexTab(parameters, false);
    p.txtReplaceThis = "a";
    const QString line = QStringLiteral("\tRegular Expression : Yes\r\n");
    EXPECT_FALSE(BuildLogHeader(parameters).contains(line));
    p.chkRegularExpression = true;
    EXPECT_TRUE(BuildLogHeader(parameters).contains(line));
}

} // namespace
