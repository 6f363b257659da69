#include "ShellFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHelpEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

using namespace corvane;
using namespace corvane::test;

namespace {

int tabIndex(MethodTab tab)
{
    return static_cast<int>(tab);
}

} // namespace

TEST_F(ShellTest, StartsWithEveryTabAtItsDefaults)
{
    EXPECT_EQ(window->tabs()->count(), 8);
    EXPECT_EQ(window->tabs()->tabText(tabIndex(MethodTab::List)), "List");
    EXPECT_EQ(window->tabs()->tabText(tabIndex(MethodTab::ReplaceRemove)), "Replace/Remove");
    EXPECT_EQ(window->tabs()->currentIndex(), 0);
    EXPECT_FALSE(find<QPushButton>("cmdApply")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("cmdUndo")->isEnabled());
    EXPECT_EQ(find<QPushButton>("cmdPreview")->text(), "&Preview");
    // The Address box takes a typed path, but the window's first stop is elsewhere.
    EXPECT_FALSE(field("txtAddress")->isReadOnly());
    EXPECT_EQ(field("txtAddress")->focusPolicy(), Qt::ClickFocus);
    EXPECT_TRUE(find<QRadioButton>("optSearchFiles")->isChecked());
    EXPECT_TRUE(find<QCheckBox>("chkResetOnEachFolder")->isHidden());
    EXPECT_EQ(find<QCheckBox>("chkShowHidden")->text(), "Show Hidden Files");
    EXPECT_EQ(field("txtSteps")->text(), "1");
    EXPECT_EQ(field("txtStartStepsFrom")->text(), "1");
    EXPECT_EQ(field("txtStartWith")->text(), "0");
    EXPECT_EQ(field("txtInsCharPos")->text(), "1");
    EXPECT_EQ(find<QComboBox>("cmbDtPart2")->currentText(), "MMM");
    EXPECT_EQ(find<QDateEdit>("dtpStartDate")->date(), clock.now().date());
    EXPECT_TRUE(find<QRadioButton>("optID3V1")->isChecked());
    EXPECT_EQ(find<QComboBox>("cmbGenre")->count(), 148);
    // Insert is chosen, so the delete fields are greyed.
    EXPECT_FALSE(find<QWidget>("fmeDelete")->isEnabled());
    EXPECT_GE(window->minimumHeight(), 400);
    EXPECT_EQ(field("txtAddress")->text(), folder.path());
}

TEST_F(ShellTest, ShowHiddenCaptionFollowsTheSearchOption)
{
    find<QRadioButton>("optSearchFolders")->click();
    EXPECT_EQ(find<QCheckBox>("chkShowHidden")->text(), "Show Hidden Folders");
    find<QRadioButton>("optSearchFiles")->click();
    EXPECT_EQ(find<QCheckBox>("chkShowHidden")->text(), "Show Hidden Files");
}

TEST_F(ShellTest, PreviewEnablesApplyAndAnyTabClickDisablesItAgain)
{
    addRows({"a.txt", "b.txt"});
    window->clickTab(tabIndex(MethodTab::PrefixSuffix));
    QTest::keyClicks(field("txtPrefix"), "new_");
    click("cmdPreview");
    for (const UserMessage &m : prompter.messages)
        ADD_FAILURE() << m.text.toStdString();
    EXPECT_EQ(column(FileGrid::NewFileName), QStringList({"new_a.txt", "new_b.txt"}));
    EXPECT_EQ(window->statusText("Message"), "Done.");
    EXPECT_TRUE(find<QPushButton>("cmdApply")->isEnabled());

    // Even a click on the tab that is already selected.
    window->clickTab(tabIndex(MethodTab::PrefixSuffix));
    EXPECT_FALSE(find<QPushButton>("cmdApply")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("cmdUndo")->isEnabled());
}

TEST_F(ShellTest, RefusedPreviewShowsTheMessageAndFocusesTheField)
{
    addRows({"a.txt"});
    showActive();
    window->tabs()->setCurrentIndex(tabIndex(MethodTab::InsertDelete));
    click("cmdPreview");
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages[0].text, "Insert String must be entered.");
    EXPECT_EQ(QApplication::focusWidget(), field("txtInsCharPos"));
    EXPECT_FALSE(find<QPushButton>("cmdApply")->isEnabled());
}

TEST_F(ShellTest, PreviewWritesValidationCorrectionsBackIntoTheFields)
{
    addRows({"a.txt"});
    field("txtStartWith")->setText("12345");
    field("txtIncrement")->setText("1000");
    field("txtPadding")->setText("000");
    click("cmdPreview");
    EXPECT_EQ(field("txtStartWith")->text(), "123");
    EXPECT_EQ(field("txtIncrement")->text(), "100");
}

TEST_F(ShellTest, ResetOnEachFolderFollowsTheTabAndTheSubfolderOption)
{
    auto *reset = find<QCheckBox>("chkResetOnEachFolder");
    // Without subfolders, AlphaNumeric and Date leave the box as it was.
    window->clickTab(tabIndex(MethodTab::Date));
    EXPECT_TRUE(reset->isHidden());

    find<QCheckBox>("chkSearchIncSubFlder")->setChecked(true);
    window->clickTab(tabIndex(MethodTab::Date));
    EXPECT_FALSE(reset->isHidden());
    EXPECT_EQ(reset->text(), "Reset Date on each folder");
    window->clickTab(tabIndex(MethodTab::AlphaNumeric));
    EXPECT_EQ(reset->text(), "Reset Number on each folder");
    reset->setChecked(true);

    window->clickTab(tabIndex(MethodTab::PrefixSuffix));
    EXPECT_TRUE(reset->isHidden());
    EXPECT_FALSE(reset->isChecked());

    // Last shown for the date, then offered again by "Include Subfolder" on the numbering tab:
    // the caption names the numbering.
    auto *subfolders = find<QCheckBox>("chkSearchIncSubFlder");
    window->clickTab(tabIndex(MethodTab::Date));
    subfolders->click();
    EXPECT_TRUE(reset->isHidden());
    window->clickTab(tabIndex(MethodTab::AlphaNumeric));
    subfolders->click();
    EXPECT_FALSE(reset->isHidden());
    EXPECT_EQ(reset->text(), "Reset Number on each folder");
}

TEST_F(ShellTest, ResetRestoresOnlyTheSelectedTab)
{
    QTest::keyClicks(field("txtPrefix"), "pre");
    find<QRadioButton>("optDecrement")->click();
    field("txtIncrement")->setText("5");
    find<QCheckBox>("chkInsertAfter")->setChecked(true);
    find<QPlainTextEdit>("txtMaskPreview")->setPlainText("<ID3V1!Artist>");

    window->tabs()->setCurrentIndex(tabIndex(MethodTab::AlphaNumeric));
    click("cmdReset");
    EXPECT_TRUE(find<QRadioButton>("optIncrement")->isChecked());
    EXPECT_EQ(find<QLabel>("lblIncrementDecrement")->text(), "Increment By");
    EXPECT_EQ(field("txtIncrement")->text(), "1");
    EXPECT_FALSE(find<QCheckBox>("chkInsertAfter")->isChecked());
    EXPECT_EQ(field("txtPrefix")->text(), "pre");

    window->tabs()->setCurrentIndex(tabIndex(MethodTab::ID3Tag));
    click("cmdReset");
    EXPECT_EQ(find<QPlainTextEdit>("txtMaskPreview")->toPlainText(), "<ID3V1!Artist>");

    window->tabs()->setCurrentIndex(tabIndex(MethodTab::PrefixSuffix));
    click("cmdReset");
    EXPECT_EQ(field("txtPrefix")->text(), "");
}

TEST_F(ShellTest, NumericAndAlphabeticOptionsChangeTheStartField)
{
    settings.MinAlphVal = "c";
    find<QRadioButton>("optAlphabetic")->click();
    EXPECT_EQ(field("txtStartWith")->text(), "c");
    EXPECT_TRUE(find<QWidget>("udStartWith")->isHidden());
    field("txtIncrement")->clear();
    find<QRadioButton>("optNumeric")->click();
    EXPECT_EQ(field("txtStartWith")->text(), "0");
    EXPECT_EQ(field("txtIncrement")->text(), "1");
}

TEST_F(ShellTest, OptionCouplingsGreyAndEmptyTheUnusedFields)
{
    find<QRadioButton>("optDelete")->click();
    EXPECT_TRUE(find<QWidget>("fmeDelete")->isEnabled());
    EXPECT_FALSE(find<QWidget>("fmeInsert")->isEnabled());

    find<QRadioButton>("optRemove")->click();
    EXPECT_FALSE(field("txtReplaceWith")->isEnabled());

    field("txtStartOnOccurance")->setText("2");
    find<QCheckBox>("chkAllOccurance")->setChecked(true);
    EXPECT_EQ(field("txtStartOnOccurance")->text(), "");
    EXPECT_FALSE(field("txtOccuranceCount")->isEnabled());

    auto *add = find<QCheckBox>("chkAddChangeExtension");
    auto *remove = find<QCheckBox>("chkRemoveExtension");
    remove->setChecked(true);
    add->setChecked(true);
    EXPECT_FALSE(remove->isChecked());
    EXPECT_FALSE(field("txtAddChangeExtension")->isHidden());
    field("txtAddChangeExtension")->setText("jpg");
    remove->setChecked(true);
    EXPECT_FALSE(add->isChecked());
    EXPECT_TRUE(field("txtAddChangeExtension")->isHidden());
    EXPECT_EQ(field("txtAddChangeExtension")->text(), "");
}

TEST_F(ShellTest, UpDownWritesItsValueAndMovesTheFocusOn)
{
    showActive();
    auto *ud = find<UpDownControl>("udIncrement");
    field("txtIncrement")->setFocus();
    ud->stepUp();
    EXPECT_EQ(field("txtIncrement")->text(), "2");
    EXPECT_NE(QApplication::focusWidget(), field("txtIncrement"));
    field("txtIncrement")->setText("1");
    ud->stepDown(); // the step never goes below 1
    EXPECT_EQ(field("txtIncrement")->text(), "1");

    // A typed start beyond the spinner's range is not cut down by a click upwards.
    auto *start = find<UpDownControl>("udStartWith");
    for (const char *typed : {"123456", "12345678901234567890123"}) {
        field("txtStartWith")->setText(typed);
        start->stepUp();
        EXPECT_EQ(field("txtStartWith")->text(), typed);
    }
}

TEST_F(ShellTest, ShellActionsUseTheCurrentRowPath)
{
    addRows({"a.txt"});
    window->gridView()->setCurrentIndex(window->grid().index(0, 0));
    for (QAction *action : window->findChildren<QAction *>()) {
        if (action->objectName() == "mnuOpen" || action->objectName() == "mnuProperties" ||
            action->objectName() == "mnuShowContainingFolder")
            action->trigger();
    }
    const QString path = folder.filePath("a.txt");
    EXPECT_EQ(prompter.opened, QStringList{path});
    EXPECT_EQ(prompter.propertiesShown, QStringList{path});
    EXPECT_EQ(prompter.foldersShown, QStringList{path});
}

TEST_F(ShellTest, TabFollowsReadingOrderThroughAPage)
{
    showActive();
    const QList<const char *> order = {"txtStartWith", "txtIncrement", "txtPadding"};
    field(order[0])->setFocus(Qt::TabFocusReason);
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), field(order[i])) << order[i];
    }
    // The spinner of the start value hands the focus to the step field.
    field("txtStartWith")->setFocus(Qt::TabFocusReason);
    find<UpDownControl>("udStartWith")->stepUp();
    EXPECT_EQ(QApplication::focusWidget(), field("txtIncrement"));
    EXPECT_EQ(field("txtStartWith")->text(), "1");
}

TEST_F(ShellTest, TheReadOnlyAddressIsNoStopForTheKeyboard)
{
    showActive();
    EXPECT_NE(QApplication::focusWidget(), field("txtAddress"));
    // Tabbing all the way round the window never lands on it.
    for (int i = 0; i < 200; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), field("txtAddress")) << "after " << i + 1 << " tabs";
    }
}

TEST_F(ShellTest, FilesPanelToolTipIsTodaysDate)
{
    auto *files = find<QLabel>("Files");
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), files->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(files, &help);
    EXPECT_EQ(files->toolTip(),
              QLocale::system().toString(clock.now().date(), "dddd, MMMM dd, yyyy"));
}

TEST_F(ShellTest, NumberingPreviewThroughTheWindow)
{
    addRows({"a.txt", "b.txt", "c.jpg"});
    field("txtStartWith")->setText("8");
    field("txtPadding")->setText("000");
    find<QCheckBox>("chkInsertBefore")->setChecked(true);
    click("cmdPreview");
    EXPECT_EQ(column(FileGrid::NewFileName), QStringList({"a008.txt", "b009.txt", "c010.jpg"}));
    EXPECT_TRUE(find<QPushButton>("cmdApply")->isEnabled());

    // Alphabetic from "y": y, z, aa.
    find<QRadioButton>("optAlphabetic")->click();
    field("txtStartWith")->setText("y");
    field("txtPadding")->clear();
    find<QCheckBox>("chkInsertBefore")->setChecked(false);
    click("cmdPreview");
    EXPECT_EQ(column(FileGrid::NewFileName), QStringList({"y.txt", "z.txt", "aa.jpg"}));
}
