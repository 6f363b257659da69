// The Steps list beside the method tabs: steps added from the tabs, selected for editing, moved,
// ticked off and removed; Preview and Apply run them as one batch.
#include "ShellFixture.h"

#include "GridDelegate.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

using namespace corvane;
using namespace corvane::test;

namespace {

QStringList itemTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

} // namespace

TEST_F(ShellTest, StepsAddedFromTheTabsPreviewAndApplyAsOneBatch)
{
    for (const char *name : {"IMG_0001.JPG", "IMG_0002.JPG", "Notes.TXT"})
        folder.writeFile(name, name);
    window->selectFolder(folder.path());
    window->grid().sortByColumn(FileGrid::FileName, Qt::AscendingOrder);
    auto *steps = find<QListWidget>("lstSteps");

    window->clickTab(static_cast<int>(MethodTab::ReplaceRemove));
    field("txtReplaceThis")->setText("IMG_");
    field("txtReplaceWith")->setText("photo-");
    click("cmdAddStep");
    window->clickTab(static_cast<int>(MethodTab::General));
    find<QComboBox>("cmbNewFileNameFormat")->setCurrentText("Lower Case");
    find<QComboBox>("cmbExtensionFormat")->setCurrentText("Lower Case");
    click("cmdAddStep");
    EXPECT_EQ(itemTexts(steps), (QStringList{"1. Replace \"IMG_\" with \"photo-\"",
                                             "2. Case: name lower, extension lower"}));

    click("cmdPreview");
    EXPECT_EQ(column(FileGrid::NewFileName),
              (QStringList{"photo-0001.jpg", "photo-0002.jpg", "notes.txt"}));
    EXPECT_TRUE(find<QPushButton>("cmdApply")->isEnabled());

    // Selecting a step shows its fields on its tab; an edit there belongs to the step.
    steps->setCurrentRow(0);
    EXPECT_EQ(window->tabs()->currentIndex(), static_cast<int>(MethodTab::ReplaceRemove));
    EXPECT_EQ(field("txtReplaceWith")->text(), "photo-");
    EXPECT_FALSE(find<QPushButton>("cmdApply")->isEnabled());
    field("txtReplaceWith")->setText("pic-");
    // Moved down, the case step runs first; the replacement ignores case.
    click("cmdStepDown");
    EXPECT_EQ(itemTexts(steps), (QStringList{"1. Case: name lower, extension lower",
                                             "2. Replace \"IMG_\" with \"pic-\""}));
    click("cmdPreview");
    EXPECT_EQ(column(FileGrid::NewFileName),
              (QStringList{"pic-0001.jpg", "pic-0002.jpg", "notes.txt"}));
    // Ticked off, a step is left out.
    steps->item(0)->setCheckState(Qt::Unchecked);
    click("cmdPreview");
    EXPECT_EQ(column(FileGrid::NewFileName),
              (QStringList{"pic-0001.JPG", "pic-0002.JPG", "Notes.TXT"}));

    steps->item(0)->setCheckState(Qt::Checked);
    click("cmdStepUp");
    click("cmdPreview");
    click("cmdApply");
    EXPECT_TRUE(folder.exists("pic-0001.jpg"));
    EXPECT_TRUE(folder.exists("notes.txt"));
    // One undo puts every name back.
    click("cmdUndo");
    EXPECT_TRUE(folder.exists("IMG_0001.JPG"));
    EXPECT_TRUE(folder.exists("Notes.TXT"));

    steps->setCurrentRow(1);
    click("cmdRemoveStep");
    EXPECT_EQ(itemTexts(steps), (QStringList{"1. Replace \"IMG_\" with \"pic-\""}));
}

// A step whose fields the preview refuses is selected, its tab shown and the field focused.
TEST_F(ShellTest, ARefusedStepIsSelectedWithItsMessage)
{
    addRows({"a.txt", "b.txt"});
    window->clickTab(static_cast<int>(MethodTab::PrefixSuffix));
    field("txtPrefix")->setText("x");
    click("cmdAddStep");
    window->clickTab(static_cast<int>(MethodTab::ReplaceRemove));
    click("cmdAddStep");
    window->clickTab(static_cast<int>(MethodTab::PrefixSuffix));
    click("cmdPreview");
    ASSERT_FALSE(prompter.messages.empty());
    EXPECT_EQ(prompter.messages.back().text,
              "Step 2 (Replace/Remove): Replace this text must be entered.");
    EXPECT_EQ(find<QListWidget>("lstSteps")->currentRow(), 1);
    EXPECT_EQ(window->tabs()->currentIndex(), static_cast<int>(MethodTab::ReplaceRemove));
}

// The List tab names the ticked rows in grid order, one line each, as a step or alone.
TEST_F(ShellTest, TheListTabNamesTheTickedRows)
{
    addRows({"a.txt", "b.txt", "c.txt"});
    window->grid().setCheck(2, GridRow::Check::Unchecked);
    window->clickTab(static_cast<int>(MethodTab::List));
    find<QPlainTextEdit>("txtNewNames")->setPlainText("first\nthird.md\n");
    find<QCheckBox>("chkKeepExtension")->setChecked(true);
    click("cmdPreview");
    EXPECT_EQ(column(FileGrid::NewFileName), (QStringList{"first.txt", "", "third.md"}));

    find<QPlainTextEdit>("txtNewNames")->setPlainText("one");
    click("cmdPreview");
    ASSERT_FALSE(prompter.messages.empty());
    EXPECT_TRUE(prompter.messages.back().text.contains("The list holds 1 name(s) for 2 ticked"));
}

// A previewed new name can be typed over in the grid: it shows in italics, is applied, and
// Reset gives the previewed name back.
TEST_F(ShellTest, ANewNameTypedInTheGridIsApplied)
{
    folder.writeFile("a.txt", "a");
    folder.writeFile("b.txt", "b");
    window->selectFolder(folder.path());
    window->grid().sortByColumn(FileGrid::FileName, Qt::AscendingOrder);
    window->clickTab(static_cast<int>(MethodTab::PrefixSuffix));
    field("txtPrefix")->setText("x-");
    click("cmdPreview");
    GridDelegate *delegate = find<FileGridView>("vsFiles")->gridDelegate();
    delegate->newNameTyped(2, "typed.txt");
    EXPECT_EQ(column(FileGrid::NewFileName), (QStringList{"x-a.txt", "typed.txt"}));
    EXPECT_TRUE(
        window->grid().index(1, FileGrid::NewFileName).data(FileGrid::TypedNameRole).toBool());
    click("cmdReset");
    EXPECT_EQ(column(FileGrid::NewFileName), (QStringList{"x-a.txt", "x-b.txt"}));
    // Reset also emptied the tab's fields.
    field("txtPrefix")->setText("x-");
    click("cmdPreview");
    delegate->newNameTyped(2, "typed.txt");
    click("cmdApply");
    EXPECT_EQ(folder.readFile("x-a.txt"), "a");
    EXPECT_EQ(folder.readFile("typed.txt"), "b");
}

// A recipe saved from the window gives the same preview in corvane-cli, and opens again into
// the Steps list; one that cannot be read is refused and changes nothing.
TEST_F(ShellTest, ARecipeSavedFromTheWindowPreviewsTheSameOnTheCommandLine)
{
    for (const char *name : {"IMG_0001.JPG", "IMG_0002.JPG", "Notes.TXT"})
        folder.writeFile(QString("photos/") + name, name);
    window->selectFolder(folder.filePath("photos"));
    window->grid().sortByColumn(FileGrid::FileName, Qt::AscendingOrder);
    window->clickTab(static_cast<int>(MethodTab::ReplaceRemove));
    field("txtReplaceThis")->setText("IMG_");
    field("txtReplaceWith")->setText("Trip ");
    click("cmdAddStep");
    window->clickTab(static_cast<int>(MethodTab::AlphaNumeric));
    field("txtStartWith")->setText("1");
    field("txtPadding")->setText("00");
    find<QCheckBox>("chkInsertBefore")->setChecked(true);
    click("cmdAddStep");
    click("cmdPreview");
    const QStringList windowNames = column(FileGrid::NewFileName);
    EXPECT_EQ(windowNames, (QStringList{"Trip 000101.JPG", "Trip 000202.JPG", "Notes03.TXT"}));

    prompter.fileName = folder.filePath("saved/Trip");
    window->findChild<QAction *>("mnuSaveRecipe")->trigger();
    const QString file = folder.filePath("saved/Trip.corvane-recipe");
    ASSERT_TRUE(QFileInfo::exists(file)) << prompter.messages.size();

    QProcess cli;
    cli.start(QStringLiteral(CORVANE_CLI_PATH),
              {"preview", "--sort", "name", "--recipe", file, folder.filePath("photos")});
    ASSERT_TRUE(cli.waitForFinished(120000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    QStringList cliNames;
    for (const QString &line :
         QString::fromUtf8(cli.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        cliNames << line.section('\t', 1);
    EXPECT_EQ(cliNames, windowNames);

    // Opened again over emptied steps, the recipe brings them back.
    auto *steps = find<QListWidget>("lstSteps");
    while (steps->count() > 0) {
        steps->setCurrentRow(0);
        click("cmdRemoveStep");
    }
    window->openRecipe(file);
    EXPECT_EQ(itemTexts(steps), (QStringList{"1. Replace \"IMG_\" with \"Trip \"",
                                             "2. Numbers from 1, padding \"00\", after the name"}));
    const QString bad = folder.writeFile(
        "saved/bad.corvane-recipe", "[Recipe]\nName=bad\nVersion=7\n[Step 1]\nMethod=General\n");
    window->openRecipe(bad);
    ASSERT_FALSE(prompter.messages.empty());
    EXPECT_TRUE(prompter.messages.back().text.contains("newer version"));
    EXPECT_EQ(steps->count(), 2);
}
