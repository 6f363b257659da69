#include "ChildWidget.h"
#include "FakePrompter.h"
#include "TempFolder.h"
#include "dlgSettings.h"
#include "settings/LoadSettings.h"
#include "settings/ProgramSettings.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace corvane;

class SettingsDialogTest : public ::testing::Test
{
protected:
    test::TempFolder folder;
    ProgramSettings settings;
    test::FakePrompter prompter;
    QString path = folder.filePath("Settings.ini");
};

TEST_F(SettingsDialogTest, EmptyFieldsAreReportedInOrder)
{
    dlgSettings dialog(settings, path, prompter);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    const std::pair<QLineEdit *, const char *> fields[] = {
        {test::child<QLineEdit>(dialog, "txtMinNumVal"), "Minimum Numeric value must be entered."},
        {test::child<QLineEdit>(dialog, "txtMaxNumVal"), "Maximum Numeric value must be entered."},
        {test::child<QLineEdit>(dialog, "txtMinAlphVal"),
         "Minimum Alphabetic value must be entered."},
        {test::child<QLineEdit>(dialog, "txtMaxAlphVal"),
         "Maximum Alphabetic value must be entered."}};
    for (const auto &[f, message] : fields)
        f->setText(" ");
    for (const auto &[f, message] : fields) {
        prompter.messages.clear();
        dialog.findChild<QPushButton *>("cmdOk")->click();
        ASSERT_EQ(prompter.messages.size(), 1);
        EXPECT_EQ(prompter.messages[0].text, message);
        EXPECT_EQ(QApplication::focusWidget(), f);
        EXPECT_TRUE(dialog.isVisible());
        f->setText("5");
    }
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(SettingsDialogTest, KeysAcceptOneDigitOrLetter)
{
    dlgSettings dialog(settings, path, prompter);
    dialog.show();
    test::child<QLineEdit>(dialog, "txtMinNumVal")->selectAll();
    QTest::keyClicks(test::child<QLineEdit>(dialog, "txtMinNumVal"), "a");
    EXPECT_EQ(test::child<QLineEdit>(dialog, "txtMinNumVal")->text(), "0");
    QTest::keyClick(test::child<QLineEdit>(dialog, "txtMinNumVal"), Qt::Key_Backspace);
    EXPECT_EQ(test::child<QLineEdit>(dialog, "txtMinNumVal")->text(), "0"); // cannot be emptied
    test::child<QLineEdit>(dialog, "txtMinNumVal")->selectAll();
    QTest::keyClicks(test::child<QLineEdit>(dialog, "txtMinNumVal"), "3");
    EXPECT_EQ(test::child<QLineEdit>(dialog, "txtMinNumVal")->text(), "3");

    test::child<QLineEdit>(dialog, "txtMinAlphVal")->selectAll();
    QTest::keyClicks(test::child<QLineEdit>(dialog, "txtMinAlphVal"), "C");
    EXPECT_EQ(test::child<QLineEdit>(dialog, "txtMinAlphVal")->text(), "c");
    test::child<QLineEdit>(dialog, "txtMaxAlphVal")->selectAll();
    QTest::keyClick(test::child<QLineEdit>(dialog, "txtMaxAlphVal"), Qt::Key_Backspace);
    EXPECT_EQ(test::child<QLineEdit>(dialog, "txtMaxAlphVal")->text(), "");
}

TEST_F(SettingsDialogTest, FocusSelectsTheWholeField)
{
    dlgSettings dialog(settings, path, prompter);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    test::child<QLineEdit>(dialog, "txtMaxNumVal")->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(test::child<QLineEdit>(dialog, "txtMaxNumVal")->selectedText(), "9");
}

TEST_F(SettingsDialogTest, OkStoresTheLimits)
{
    dlgSettings dialog(settings, path, prompter);
    test::child<QLineEdit>(dialog, "txtMinNumVal")->setText("1");
    test::child<QLineEdit>(dialog, "txtMaxNumVal")->setText("5");
    test::child<QLineEdit>(dialog, "txtMinAlphVal")->setText("b");
    test::child<QLineEdit>(dialog, "txtMaxAlphVal")->setText("y");
    dialog.findChild<QPushButton *>("cmdOk")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(settings.MinNumVal, 1);
    EXPECT_EQ(settings.MaxAlphVal, "y");
    const LoadedSettings reread = LoadSettings(path);
    EXPECT_EQ(reread.settings.MaxNumVal, 5);
    EXPECT_EQ(reread.settings.MinAlphVal, "b");
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(SettingsDialogTest, AFailedWriteIsReported)
{
    // A settings path below a file cannot be written, whoever runs the test.
    const QString blocked = folder.writeFile("plain") + "/Settings.ini";
    dlgSettings dialog(settings, blocked, prompter);
    test::child<QLineEdit>(dialog, "txtMinNumVal")->setText("2");
    dialog.findChild<QPushButton *>("cmdOk")->click();
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].text.startsWith("Unable to save settings.\r\n\r\n"));
    EXPECT_EQ(prompter.messages[0].text.count("Unable to save"), 1);
    EXPECT_EQ(settings.MinNumVal, 2); // holds for this run
}
