#include "ChildWidget.h"
#include "ShellFixture.h"

#include "dlgViewLog.h"
#include "execution/FolderLock.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

using namespace corvane;
using namespace corvane::test;

TEST_F(ShellTest, SelectingAFolderListsItAndRefillsTheFilter)
{
    folder.writeFile("b.TXT", "1");
    folder.writeFile("a.mp3", "22");
    folder.writeFile("sub/c.txt", "3");
    window->selectFolder(folder.path());
    QStringList names = column(FileGrid::FileName);
    names.sort();
    EXPECT_EQ(names, QStringList({"a.mp3", "b.TXT"}));
    EXPECT_EQ(checkedRows().size(), 2);
    EXPECT_EQ(window->statusText("Files"), "2 file(s) found");
    EXPECT_EQ(window->statusText("Message"), "Done");
    auto *filter = find<QComboBox>("cmbFilterPattern");
    EXPECT_EQ(filter->currentText(), "*.*");
    EXPECT_EQ(filter->count(), 3);
    EXPECT_EQ(find<QPushButton>("cmdSearch")->text(), "&Search");
}

TEST_F(ShellTest, SearchListsSubfoldersAndKeepsTheFilterText)
{
    folder.writeFile("a.txt", "1");
    folder.writeFile("sub/c.txt", "3");
    folder.writeFile("sub/d.jpg", "3");
    window->selectFolder(folder.path());
    find<QCheckBox>("chkSearchIncSubFlder")->setChecked(true);
    find<QComboBox>("cmbFilterPattern")->setCurrentText("*.txt");
    click("cmdSearch");
    QStringList names = column(FileGrid::FileName);
    names.sort();
    EXPECT_EQ(names, QStringList({"a.txt", "c.txt"}));
    EXPECT_EQ(find<QComboBox>("cmbFilterPattern")->currentText(), "*.txt");
}

TEST_F(ShellTest, ApplyRenamesThenRefreshAndUndoRestore)
{
    folder.writeFile("a.txt", "a");
    folder.writeFile("b.txt", "b");
    window->selectFolder(folder.path());
    window->clickTab(static_cast<int>(MethodTab::PrefixSuffix));
    field("txtPrefix")->setText("new_");
    click("cmdPreview");
    ASSERT_TRUE(find<QPushButton>("cmdApply")->isEnabled());

    click("cmdApply");
    EXPECT_TRUE(folder.exists("new_a.txt"));
    EXPECT_TRUE(folder.exists("new_b.txt"));
    EXPECT_EQ(column(FileGrid::NewFileName), QStringList(2, "Rename File (OK)"));
    EXPECT_EQ(find<QPushButton>("cmdPreview")->text(), "Re&fresh");
    EXPECT_FALSE(find<QPushButton>("cmdApply")->isEnabled());
    EXPECT_TRUE(find<QPushButton>("cmdUndo")->isEnabled());

    // Refresh lists the folder again and previews nothing.
    click("cmdPreview");
    EXPECT_EQ(find<QPushButton>("cmdPreview")->text(), "&Preview");
    QStringList names = column(FileGrid::FileName);
    names.sort();
    EXPECT_EQ(names, QStringList({"new_a.txt", "new_b.txt"}));

    click("cmdUndo");
    EXPECT_TRUE(folder.exists("a.txt"));
    EXPECT_TRUE(folder.exists("b.txt"));
    EXPECT_FALSE(find<QPushButton>("cmdUndo")->isEnabled());
    EXPECT_TRUE(prompter.messages.isEmpty());
}

// Another batch (a second window, a script) holds the folder: Apply says on the status bar that
// it waits, renames nothing meanwhile, and goes ahead once the other lets go.
TEST_F(ShellTest, ApplyWaitsForAnotherBatchOnTheFolder)
{
    folder.writeFile("a.txt", "a");
    window->selectFolder(folder.path());
    window->clickTab(static_cast<int>(MethodTab::PrefixSuffix));
    field("txtPrefix")->setText("new_");
    click("cmdPreview");
    auto other = std::make_unique<FolderLock>(folder.path());
    ASSERT_TRUE(other->take(QDeadlineTimer(QDeadlineTimer::Forever)));

    // Handled between two slices of the run, after the first has found the folder taken.
    QString shownWhileWaiting;
    bool renamedWhileWaiting = true;
    QTimer::singleShot(0, [&] {
        shownWhileWaiting = window->statusText("Message");
        renamedWhileWaiting = folder.exists("new_a.txt");
        other.reset();
    });
    click("cmdApply");
    EXPECT_TRUE(
        shownWhileWaiting.startsWith("Waiting for another Apply or Set Tag in " + folder.path()))
        << shownWhileWaiting.toStdString();
    EXPECT_FALSE(renamedWhileWaiting);
    EXPECT_TRUE(folder.exists("new_a.txt"));
    EXPECT_EQ(window->statusText("Message"), "1 file(s) renamed successfully.");
}

// The Undo button waits for another batch on the folder as Apply does, and says so.
TEST_F(ShellTest, UndoWaitsForAnotherBatchOnTheFolder)
{
    folder.writeFile("a.txt", "a");
    window->selectFolder(folder.path());
    window->clickTab(static_cast<int>(MethodTab::PrefixSuffix));
    field("txtPrefix")->setText("new_");
    click("cmdPreview");
    click("cmdApply");
    ASSERT_TRUE(folder.exists("new_a.txt"));
    auto other = std::make_unique<FolderLock>(folder.path());
    ASSERT_TRUE(other->take(QDeadlineTimer(QDeadlineTimer::Forever)));

    QString shownWhileWaiting;
    bool undoneWhileWaiting = true;
    QTimer::singleShot(0, [&] {
        shownWhileWaiting = window->statusText("Message");
        undoneWhileWaiting = folder.exists("a.txt");
        other.reset();
    });
    click("cmdUndo");
    EXPECT_TRUE(
        shownWhileWaiting.startsWith("Waiting for another Apply or Set Tag in " + folder.path()))
        << shownWhileWaiting.toStdString();
    EXPECT_FALSE(undoneWhileWaiting);
    EXPECT_TRUE(folder.exists("a.txt"));
}

TEST_F(ShellTest, RenameLogOpensAfterApplyWhenAskedFor)
{
    settings.ShowRenameLog = 1;
    folder.writeFile("a.txt", "a");
    window->selectFolder(folder.path());
    window->clickTab(static_cast<int>(MethodTab::PrefixSuffix));
    field("txtPrefix")->setText("x");
    click("cmdPreview");
    QString shown;
    QTimer::singleShot(0, [&] {
        auto *log = window->findChild<dlgViewLog *>("dlgViewLog");
        ASSERT_NE(log, nullptr);
        shown = test::child<QPlainTextEdit>(*log, "txtLog")->toPlainText();
        log->accept();
    });
    click("cmdApply");
    EXPECT_TRUE(shown.contains("xa.txt"));
}

TEST(RenameLogWindow, SaveWritesTheLogAndSaysSo)
{
    TempFolder folder;
    FakePrompter prompter;
    const QString text = "line one\r\n\tline \"two\"";
    dlgViewLog log(text, prompter, QDate(2026, 12, 24));
    prompter.fileName = folder.filePath("log");
    log.findChild<QPushButton *>("cmdSave")->click();
    EXPECT_EQ(folder.readFile("log.txt"), "\"line one\r\n\tline \"two\"\"\r\n");
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages[0].text,
              "File " + folder.filePath("log.txt") + " saved successfully.");

    prompter.messages.clear();
    prompter.fileName = folder.filePath("missing/log.txt");
    log.findChild<QPushButton *>("cmdSave")->click();
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].text.startsWith("Unable to save Log File.\r\n\r\n"));

    // Cancelling the save dialog does nothing.
    prompter.messages.clear();
    prompter.fileName.clear();
    log.findChild<QPushButton *>("cmdSave")->click();
    EXPECT_TRUE(prompter.messages.isEmpty());
}

// Without a history that works, Apply asks before it renames: Cancel renames nothing, "Apply
// without a history" renames all the same.
TEST_F(ShellTest, ApplyWithoutAWorkingHistoryAsksFirst)
{
    folder.writeFile("a.txt", "a");
    TempFolder elsewhere;
    const QByteArray state = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", elsewhere.writeFile("not-a-folder").toUtf8());
    window->selectFolder(folder.path());
    window->clickTab(static_cast<int>(MethodTab::PrefixSuffix));
    field("txtPrefix")->setText("new_");
    click("cmdPreview");

    prompter.answerYes = false;
    click("cmdApply");
    EXPECT_TRUE(folder.exists("a.txt"));
    ASSERT_EQ(prompter.questions.size(), 1);
    EXPECT_TRUE(prompter.questions[0].startsWith("The history cannot keep this apply: "))
        << prompter.questions[0].toStdString();
    EXPECT_EQ(prompter.goOnButtons.value(0), "&Apply without a history");
    EXPECT_TRUE(find<QPushButton>("cmdApply")->isEnabled());

    prompter.answerYes = true;
    click("cmdApply");
    EXPECT_TRUE(folder.exists("new_a.txt"));
    EXPECT_EQ(prompter.questions.size(), 2);
    qputenv("XDG_STATE_HOME", state);
}
