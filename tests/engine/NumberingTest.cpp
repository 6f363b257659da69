#include "GridBuilder.h"

#include "engine/methods/NumberingAlphabetic.h"
#include "engine/methods/NumberingLetters.h"
#include "engine/methods/NumberingLimits.h"
#include "engine/methods/NumberingNumeric.h"

#include <gtest/gtest.h>

using namespace corvane;
using namespace corvane::test;

namespace {

struct Limits
{
    qint16 minNum = 0;
    qint16 maxNum = 9;
    QString minAlph = "a";
    QString maxAlph = "z";
};

struct Options
{
    bool decrement = false;
    bool insertBefore = false;
    bool insertAfter = false;
    Limits limits;
};

void configure(MethodRun &run, const Options &options)
{
    run.settings.MinNumVal = options.limits.minNum;
    run.settings.MaxNumVal = options.limits.maxNum;
    run.settings.MinAlphVal = options.limits.minAlph;
    run.settings.MaxAlphVal = options.limits.maxAlph;
    run.parameters.alphaNumeric.chkInsertBefore = options.insertBefore;
    run.parameters.alphaNumeric.chkInsertAfter = options.insertAfter;
}

Decimal dec(const char *digits)
{
    return Decimal::fromDigits(QString(digits)).value();
}

QStringList numeric(const FileGrid &grid, const char *start, const char *step, const QString &mask,
                    const Options &options = {})
{
    MethodRun run(grid);
    configure(run, options);
    auto context = run.context();
    EXPECT_TRUE(
        run.ran(GenerateNumericNames(context, dec(start), dec(step), mask, options.decrement)))
        << run.errorText.toStdString();
    return run.newNames();
}

QStringList alphabetic(const FileGrid &grid, const QString &start, qint16 step,
                       const Options &options = {})
{
    MethodRun run(grid);
    configure(run, options);
    auto context = run.context();
    EXPECT_TRUE(
        run.ran(GenerateAlphabeticNames(context, start, step, QString(), options.decrement)))
        << run.errorText.toStdString();
    return run.newNames();
}

// Names without extension, so the names are the sequence values.
std::unique_ptr<FileGrid> valueGrid(int rows)
{
    std::vector<RowSpec> specs;
    for (int i = 0; i < rows; ++i)
        specs.push_back({QString("n%1").arg(i)});
    return makeGrid(specs);
}

QStringList split(const char *values)
{
    return QString(values).split(' ');
}

} // namespace

TEST(NumberingTest, ComposesValueMaskAndBaseName)
{
    const auto grid = makeGrid({{"a.txt"}, {"b.txt"}, {"c.jpg"}});
    EXPECT_EQ(numeric(*grid, "1", "1", ""), split("1.txt 2.txt 3.jpg"));
    EXPECT_EQ(numeric(*grid, "8", "1", "000", {.insertBefore = true}),
              split("a008.txt b009.txt c010.jpg"));
    EXPECT_EQ(numeric(*grid, "8", "1", "000", {.insertAfter = true}),
              split("008a.txt 009b.txt 010c.jpg"));
    EXPECT_EQ(numeric(*grid, "8", "1", " 000 ", {.insertBefore = true, .insertAfter = true}),
              split("a008a.txt b009b.txt c010c.jpg"));
    EXPECT_EQ(numeric(*grid, "7", "1", "ab#"), split("ab7.txt ab8.txt ab9.jpg"));

    // No extension: no "."; a folder's dotted name keeps its last part like a file's.
    const auto odd = makeGrid({{"README"}, {"my.folder"}});
    EXPECT_EQ(numeric(*odd, "1", "1", ""), split("1 2.folder"));
}

TEST(NumberingTest, RecordsOnlyCheckedRowsInGridOrder)
{
    const auto grid = makeGrid({{"a.txt", false}, {"b.txt"}, {"c.txt", false}, {"d.txt"}});
    MethodRun run(*grid);
    auto context = run.context();
    ASSERT_TRUE(run.ran(GenerateNumericNames(context, Decimal(1), Decimal(1), QString(), false)));
    ASSERT_EQ(run.records.Count(), 2);
    EXPECT_EQ(run.records.Item(1).OriginalFile, "b.txt");
    EXPECT_EQ(run.records.Item(1).NewFile, "1.txt");
    EXPECT_EQ(run.records.Item(1).RowLocation, 2);
    EXPECT_EQ(run.records.Item(1).Location, "/data");
    EXPECT_EQ(run.records.Item(2).RowLocation, 4);
    EXPECT_EQ(run.records.Item(2).NewFile, "2.txt");
}

TEST(NumberingTest, NumericValueSequences)
{
    struct Case
    {
        const char *name;
        const char *start;
        const char *step;
        QString mask;
        Options options;
        const char *values;
    };
    const Case cases[] = {
        {"mask cuts the value on the right", "7", "1", "ab#", {}, "ab7 ab8 ab9 a10"},
        {"longer than the mask", "99", "1", "00", {}, "99 10 10 10"},
        {"counting down stops at the lowest value",
         "3",
         "1",
         "",
         {.decrement = true},
         "3 2 1 0 0 0"},
        {"step larger than the value", "5", "7", "", {.decrement = true}, "5 0 0"},
        {"step 0 counts as 1", "4", "0", "", {}, "4 5 6"},
        {"limits 1 to 3", "1", "1", "", {.limits = {1, 3}}, "1 2 3 11 12 13 21 22 23"},
        {"the start is not checked", "7", "1", "", {.limits = {1, 5}}, "7 11 12"},
        {"start below the lowest value", "0", "1", "", {.limits = {2, 9}}, "2 3 4"},
        {"limits 1 to 3, counting down",
         "22",
         "1",
         "",
         {.decrement = true, .limits = {1, 3}},
         "22 21 13 12 11 3 2 1 1"},
        {"limits 8 to 9 far apart", "99", "1", "", {.limits = {8, 9}}, "99 888 889 898"},
        {"wide gaps cost nothing",
         "999999999999999999999999998",
         "1",
         "",
         {.limits = {8, 9}},
         "999999999999999999999999998 999999999999999999999999999 "
         "8888888888888888888888888888"},
        {"counting down over a wide gap",
         "8000000000000000000000000000",
         "1",
         "",
         {.decrement = true, .limits = {8, 9}},
         "8000000000000000000000000000 999999999999999999999999999"},
        {"a step of 100 keeps the ending",
         "101",
         "100",
         "",
         {.decrement = true, .limits = {1, 5}},
         "101 1 1"},
        {"counting down by 10 keeps the last digit",
         "1000000000000000000000000002",
         "10",
         "",
         {.decrement = true, .limits = {1, 3}},
         "1000000000000000000000000002 333333333333333333333333332 333333333333333333333333322"},
        {"counting down where only small values can qualify",
         "1000000000000000000000000010",
         "10",
         "",
         {.decrement = true, .limits = {1, 3}},
         "1000000000000000000000000010 1 1"},
        {"step over gaps", "1", "5", "", {.limits = {1, 3}}, "1 11 21 31 111"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList expected = split(c.values);
        const auto grid = valueGrid(static_cast<int>(expected.size()));
        EXPECT_EQ(numeric(*grid, c.start, c.step, c.mask, c.options), expected);
    }
}

TEST(NumberingTest, AlphabeticValueSequences)
{
    struct Case
    {
        const char *name;
        QString start;
        qint16 step;
        Options options;
        const char *values;
    };
    const Case cases[] = {
        {"step 1 carries into a new letter", "y", 1, {}, "y z aa ab"},
        {"step 5", "a", 5, {}, "a f k p u z ae aj ao at ay be"},
        {"empty start begins at the lowest letter", "", 1, {.limits = {0, 9, "c", "z"}}, "c d e"},
        {"counting down runs out at the lowest letter", "c", 1, {.decrement = true}, "c b a a a"},
        {"borrowing", "ba", 1, {.decrement = true}, "ba az ay"},
        {"step 0 counting down", "b", 0, {.decrement = true}, "b a a"},
        {"limits a to c", "a", 1, {.limits = {0, 9, "a", "c"}}, "a b c aa ab ac ba"},
        {"limits a to c, counting down",
         "ba",
         1,
         {.decrement = true, .limits = {0, 9, "a", "c"}},
         "ba ac ab aa c b a a"},
        {"limits b to b, step 2", "b", 2, {.limits = {0, 9, "b", "b"}}, "b bb bbb"},
        {"limits a to c, after a wide gap",
         "ccccccccccccccccccccc",
         1,
         {.limits = {0, 9, "a", "c"}},
         "ccccccccccccccccccccc aaaaaaaaaaaaaaaaaaaaaa"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList expected = split(c.values);
        const auto grid = valueGrid(static_cast<int>(expected.size()));
        EXPECT_EQ(alphabetic(*grid, c.start, c.step, c.options), expected);
    }
    const auto grid = valueGrid(28);
    const QStringList run = alphabetic(*grid, "a", 1);
    EXPECT_EQ(run.first(), "a");
    EXPECT_EQ(run.at(25), "z");
    EXPECT_EQ(run.at(26), "aa");
    EXPECT_EQ(run.at(27), "ab");
}

TEST(NumberingTest, LetterValueArithmetic)
{
    struct Case
    {
        const char *value;
        qint16 n;
        const char *next;
        const char *previous;
    };
    const Case cases[] = {
        {"a", 1, "b", ""},      {"z", 1, "aa", "y"},   {"az", 1, "ba", "ay"},
        {"zz", 1, "aaa", "zy"}, {"ay", 5, "be", "at"}, {"x", 5, "ae", "s"},
        {"ba", 1, "bb", "az"},  {"aa", 1, "ab", "z"},  {"ab", 3, "ae", "x"},
        {"b", 1, "c", "a"},     {"a", 26, "az", ""},   {"zzz", 26, "aaaz", "zya"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.value) + " " + std::to_string(c.n));
        const auto next = NextLetterValue(QString(c.value), c.n);
        ASSERT_TRUE(next);
        EXPECT_EQ(next.value(), c.next);
        EXPECT_EQ(PreviousLetterValue(QString(c.value), c.n), c.previous);
    }
    EXPECT_TRUE(NextLetterValue(QString(255, 'z'), 1));
    EXPECT_EQ(NextLetterValue(QString(255, 'z'), 1).value(), QString(256, 'a'));
    EXPECT_FALSE(NextLetterValue(QString(256, 'a'), 1));
}

TEST(NumberingTest, LimitChecks)
{
    ProgramSettings settings;
    EXPECT_TRUE(DigitsWithinLimits("1234567890", settings));
    EXPECT_TRUE(LettersWithinLimits("abz", settings));
    settings.MinNumVal = 1;
    settings.MaxNumVal = 3;
    settings.MinAlphVal = "b";
    settings.MaxAlphVal = "d";
    EXPECT_TRUE(DigitsWithinLimits("1323", settings));
    EXPECT_FALSE(DigitsWithinLimits("140", settings));
    EXPECT_TRUE(LettersWithinLimits("bdc", settings));
    EXPECT_FALSE(LettersWithinLimits("bad", settings));
}

TEST(NumberingTest, LimitsFromAnEditedFileAreBroughtToDigitsAndLetters)
{
    ProgramSettings settings;
    settings.MinNumVal = -4;
    settings.MaxNumVal = 42;
    settings.MinAlphVal = "C";
    settings.MaxAlphVal = "";
    const NumberingLimits limits = NumberingLimits::fromSettings(settings);
    EXPECT_EQ(limits.minDigit, 0);
    EXPECT_EQ(limits.maxDigit, 9);
    EXPECT_EQ(limits.minLetter, u'c');
    EXPECT_EQ(limits.maxLetter, u'z');

    settings.MinAlphVal = "!";
    settings.MaxAlphVal = "~";
    EXPECT_TRUE(NumberingLimits::fromSettings(settings).allLetters());

    const auto grid = valueGrid(3);
    EXPECT_EQ(numeric(*grid, "0", "1", "", {.limits = {-4, 42}}), split("0 1 2"));
    EXPECT_EQ(alphabetic(*grid, "", 1, {.limits = {0, 9, "C", ""}}), split("c d e"));
}

TEST(NumberingTest, ResetsOnEachFolderAgainstTheRowAbove)
{
    const auto grid =
        makeGrid({{"a", true, "X"}, {"b", true, "X"}, {"c", true, "Y"}, {"d", true, "X"}});
    MethodRun run(*grid);
    run.parameters.chkResetOnEachFolder = true;
    auto context = run.context();
    ASSERT_TRUE(run.ran(GenerateNumericNames(context, Decimal(1), Decimal(1), QString(), false)));
    EXPECT_EQ(run.newNames(), split("1 2 1 1"));

    // An unchecked row from another folder still counts as a change of folder.
    const auto between = makeGrid({{"a", true, "X"}, {"b", false, "Y"}, {"c", true, "X"}});
    MethodRun second(*between);
    second.parameters.chkResetOnEachFolder = true;
    auto secondContext = second.context();
    ASSERT_TRUE(second.ran(GenerateAlphabeticNames(secondContext, "c", 1, QString(), false)));
    EXPECT_EQ(second.newNames(), split("c c"));

    // Without the option the count runs on, and folder names compare case-sensitively.
    const auto cased = makeGrid({{"a", true, "X"}, {"b", true, "x"}});
    MethodRun third(*cased);
    auto thirdContext = third.context();
    ASSERT_TRUE(
        third.ran(GenerateNumericNames(thirdContext, Decimal(1), Decimal(1), QString(), false)));
    EXPECT_EQ(third.newNames(), split("1 2"));
    third.parameters.chkResetOnEachFolder = true;
    ASSERT_TRUE(
        third.ran(GenerateNumericNames(thirdContext, Decimal(1), Decimal(1), QString(), false)));
    EXPECT_EQ(third.newNames(), split("1 1"));
}

TEST(NumberingTest, FailuresKeepTheRecordsMadeBefore)
{
    struct Case
    {
        const char *name;
        Limits limits;
        bool decrement;
        const char *start;
        int recordsBefore;
        const char *description;
    };
    const Case cases[] = {
        {"overflow", {}, false, "79228162514264337593543950334", 2, "Overflow"},
        {"minimum above maximum",
         {5, 3},
         false,
         "1",
         1,
         "No number after 5 with only the digits 5 to 3 was found."},
        {"the next value within the limits is too large",
         {8, 9},
         false,
         "9999999999999999999999999999",
         1,
         "Overflow"},
        {"minimum above maximum counting down",
         {5, 3},
         true,
         "9",
         1,
         "No number after 9 with only the digits 5 to 3 was found."},
        {"only the digit 0, counting up",
         {0, 0},
         false,
         "0",
         1,
         "No number after 0 with only the digits 0 to 0 was found."},
        {"no step of 10 ends within the limits", {1, 3}, false, "19", 1, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto grid = valueGrid(3);
        MethodRun run(*grid);
        configure(run, {.limits = c.limits});
        auto context = run.context();
        const Decimal step =
            std::string(c.name).find("step of 10") != std::string::npos ? Decimal(10) : Decimal(1);
        EXPECT_FALSE(
            run.ran(GenerateNumericNames(context, dec(c.start), step, QString(), c.decrement)));
        EXPECT_EQ(run.records.Count(), c.recordsBefore);
        EXPECT_TRUE(run.errorText.startsWith("Unable to generate new file name.\r\n\r\n"));
        if (c.description) {
            EXPECT_TRUE(run.errorText.endsWith(c.description)) << run.errorText.toStdString();
        }
    }
}

TEST(NumberingTest, ComputesOnlyTheValuesCheckedRowsTake)
{
    // The value after the maximum is never needed: the last checked row takes the maximum.
    const auto grid = makeGrid({{"a"}, {"b"}, {"c", false}});
    MethodRun run(*grid);
    auto context = run.context();
    EXPECT_TRUE(run.ran(GenerateNumericNames(context, Decimal::fromValue(Decimal::kMax - 1),
                                             Decimal(1), QString(), false)));
    EXPECT_EQ(run.newNames().last(), "79228162514264337593543950335");

    // Limits no later value meets fail nothing while one row is checked.
    const auto single = makeGrid({{"a"}});
    MethodRun limited(*single);
    configure(limited, {.limits = {5, 3}});
    auto limitedContext = limited.context();
    EXPECT_TRUE(limited.ran(
        GenerateNumericNames(limitedContext, Decimal(1), Decimal(1), QString(), false)));
}

TEST(NumberingTest, AlphabeticFailures)
{
    const auto grid = valueGrid(3);
    {
        MethodRun run(*grid);
        run.records.Add(CFile{"old", "kept", 1, "/data"});
        auto context = run.context();
        // Refused before any row: the earlier records stay.
        EXPECT_FALSE(run.ran(GenerateAlphabeticNames(context, "a", 27, QString(), false)));
        EXPECT_EQ(run.records.Count(), 1);
        EXPECT_EQ(run.errorText, "Unable to generate new file name.\r\n\r\n"
                                 "The step of an alphabetic sequence must not be larger than 26.");
    }
    {
        MethodRun run(*grid);
        auto context = run.context();
        EXPECT_FALSE(
            run.ran(GenerateAlphabeticNames(context, QString(255, 'z'), 1, QString(), false)));
        EXPECT_EQ(run.records.Count(), 2);
        EXPECT_TRUE(run.errorText.endsWith(letterValueTooLongText()));
    }
    {
        MethodRun run(*grid);
        configure(run, {.limits = {0, 9, "d", "b"}});
        auto context = run.context();
        EXPECT_FALSE(run.ran(GenerateAlphabeticNames(context, "a", 1, QString(), false)));
        EXPECT_EQ(run.records.Count(), 1);
        EXPECT_TRUE(
            run.errorText.endsWith("No value after a with only the letters d to b was found."));
    }
    {
        // After "y", a step of 3 only ever ends in c, f, i, ..., x: never in "z".
        MethodRun run(*grid);
        configure(run, {.limits = {0, 9, "z", "z"}});
        auto context = run.context();
        EXPECT_FALSE(run.ran(GenerateAlphabeticNames(context, "y", 3, QString(), false)));
        EXPECT_EQ(run.records.Count(), 1);
    }
}
