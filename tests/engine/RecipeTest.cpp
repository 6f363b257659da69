// Recipes: the steps of a batch saved as a text file and read back, and every way a file that
// cannot be read is refused without taking any of it.
#include "engine/Recipe.h"

#include "engine/MethodTable.h"
#include "execution/RenameLog.h"
#include "settings/ProgramSettings.h"

#include <gtest/gtest.h>

using namespace corvane;

namespace {

MethodParameters defaults()
{
    return defaultMethodParameters(ProgramSettings{}, QDate(2026, 12, 5));
}

// A batch of three steps with values that an INI line does not hold as they stand.
MethodParameters threeSteps()
{
    MethodParameters batch = defaults();
    batch.chkNumberRepeats = true;
    MethodParameters replace = defaults();
    replace.selectedTab = MethodTab::ReplaceRemove;
    // A regular expression takes quotes and backslashes, the replacement a byte of a name.
    replace.replaceRemove.chkRegularExpression = true;
    replace.replaceRemove.txtReplaceThis = "  IMG_\\d \"x\" ";
    replace.replaceRemove.txtReplaceWith = "photo-" + QString(QChar(0xDCFF)) + " ";
    replace.replaceRemove.chkCaseSensitive = true;
    MethodParameters numbers = defaults();
    numbers.selectedTab = MethodTab::AlphaNumeric;
    numbers.alphaNumeric.txtStartWith = "7";
    numbers.alphaNumeric.txtPadding = "000";
    numbers.alphaNumeric.chkInsertAfter = true;
    numbers.chkResetOnEachFolder = true;
    MethodParameters list = defaults();
    list.selectedTab = MethodTab::List;
    list.list.txtNewNames = "one\ntwo\n";
    list.list.chkKeepExtension = true;
    batch.steps = {RenameStep{replace}, RenameStep{numbers, false}, RenameStep{list}};
    batch.selectedTab = MethodTab::ReplaceRemove;
    return batch;
}

QByteArray withStep(const QByteArray &step)
{
    return "[Recipe]\nName=r\nVersion=1\n\n[Step 1]\n" + step;
}

} // namespace

// What is saved reads back as the same steps, each field under its description's key.
TEST(RecipeTest, AsavedBatchReadsBackAsTheSameSteps)
{
    const MethodParameters batch = threeSteps();
    const QByteArray bytes = recipeBytes("Holiday photos", batch);
    const QString text = QString::fromUtf8(bytes);
    EXPECT_TRUE(text.startsWith("[Recipe]\nName=Holiday photos\nVersion=1\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("[Step 1]\nMethod=ReplaceRemove\n"));
    EXPECT_TRUE(text.contains("[Step 2]\nMethod=AlphaNumeric\n"));
    EXPECT_TRUE(text.contains("Enabled=0"));

    const Result<MethodParameters> read = parseRecipe("/r/h.corvane-recipe", bytes, defaults());
    ASSERT_TRUE(read) << read.error().toStdString();
    const MethodParameters &again = read.value();
    EXPECT_EQ(again.recipeName, "Holiday photos");
    EXPECT_TRUE(again.chkNumberRepeats);
    ASSERT_EQ(again.steps.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(again.steps[i].enabled, batch.steps[i].enabled);
        EXPECT_EQ(again.steps[i].parameters.selectedTab, batch.steps[i].parameters.selectedTab);
    }
    // Every parameter line of every step, ticked or not, as the log writes them.
    MethodParameters allOn = batch;
    MethodParameters againOn = again;
    for (RenameStep &step : allOn.steps)
        step.enabled = true;
    for (RenameStep &step : againOn.steps)
        step.enabled = true;
    allOn.recipeName = againOn.recipeName;
    EXPECT_EQ(logParameterLines(againOn), logParameterLines(allOn));
    EXPECT_EQ(again.steps[0].parameters.replaceRemove.txtReplaceWith,
              batch.steps[0].parameters.replaceRemove.txtReplaceWith);
    EXPECT_EQ(again.steps[2].parameters.list.txtNewNames, "one\ntwo\n");
    EXPECT_TRUE(again.steps[1].parameters.chkResetOnEachFolder);
}

// A recipe that cannot be read is refused with the file, the step and the key.
TEST(RecipeTest, ARecipeThatCannotBeReadIsRefusedNamingFileStepAndKey)
{
    struct Case
    {
        QByteArray bytes;
        const char *says;
    };
    const Case cases[] = {
        {withStep("Method=Shuffle\n"), "[Step 1], key \"Method\": unknown method \"Shuffle\""},
        {withStep("Method=ReplaceRemove\nFind=a\nColour=red\n"),
         "[Step 1]: unknown key \"Colour\""},
        {withStep("Method=General\nNameCase=Shouting\n"), "[Step 1], key \"NameCase\""},
        {withStep("Method=ReplaceRemove\nCaseSensitive=yes\n"),
         "[Step 1], key \"CaseSensitive\": \"yes\": expected"},
        {"[Recipe]\nName=r\nVersion=2\n\n[Step 1]\nMethod=General\n",
         "written by a newer version of the program (Version=2)"},
        {"[Step 1]\nMethod=General\n", "it has no [Recipe]"},
        {"[Recipe]\nName=r\nVersion=1\n", "it has no [Step 1]"},
        {"[Recipe]\nName=r\nVersion=1\n[Step 1]\nMethod=General\n[Step 3]\nMethod=General\n",
         "[Step 3] stands where [Step 2] belongs"},
        {"[Recipe]\nName=r\nVersion=1\nSpeed=fast\n[Step 1]\nMethod=General\n",
         "[Recipe]: unknown key \"Speed\""},
    };
    for (const Case &c : cases) {
        const Result<MethodParameters> read =
            parseRecipe("/r/bad.corvane-recipe", c.bytes, defaults());
        ASSERT_FALSE(read) << c.says;
        EXPECT_TRUE(read.error().startsWith("The recipe /r/bad.corvane-recipe cannot be read: "))
            << read.error().toStdString();
        EXPECT_TRUE(read.error().contains(c.says)) << read.error().toStdString();
    }
}
