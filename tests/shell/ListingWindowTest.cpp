#include "ChildWidget.h"
#include "ShellFixture.h"

#include "Prompter.h"
#include "dlgViewLog.h"
#include "execution/RenameLog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeView>

#include <functional>

using namespace corvane;
using namespace corvane::test;

namespace {

constexpr int kSubfolders = 30;
constexpr int kFilesPerSubfolder = 300;

// A tree far too big to list within one short slice: kSubfolders folders of kFilesPerSubfolder
// empty files each, and no file at its top.
QString makeBigTree(const TempFolder &folder, const QString &name)
{
    const QString top = folder.makeFolder(name);
    for (int d = 0; d < kSubfolders; ++d) {
        const QString sub = QStringLiteral("%1/d%2/").arg(top).arg(d);
        QDir().mkpath(sub);
        for (int f = 0; f < kFilesPerSubfolder; ++f) {
            QFile file(sub + QStringLiteral("f%1.txt").arg(f));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    return top;
}

// Lets the window handle what it posted to its event loop (a listing it starts from there runs
// to its end inside) until the condition holds. A count of rounds, not the clock, guards a hang.
bool waitFor(const std::function<bool()> &condition)
{
    for (int round = 0; round < 1000 && !condition(); ++round)
        QCoreApplication::processEvents();
    return condition();
}

} // namespace

TEST_F(ShellTest, CancelDuringALongSearchKeepsTheFoldersListedSoFar)
{
    const QString top = makeBigTree(folder, "big");
    // Every slice's deadline has passed when it starts: each slice handles the fewest entries
    // a slice may, however fast or busy the machine.
    window->setListingSliceMs(0);
    window->selectFolder(top);
    find<QCheckBox>("chkSearchIncSubFlder")->setChecked(true);

    // The cancel comes between two slices once some rows are in.
    bool busyWhileRunning = false;
    std::function<void()> cancelOnceRowsAreIn = [&] {
        auto *search = find<QPushButton>("cmdSearch");
        if (search->text() != "&Cancel")
            return;
        if (window->grid().rows() == 0) {
            QTimer::singleShot(0, cancelOnceRowsAreIn);
            return;
        }
        busyWhileRunning =
            !find<QWidget>("cmdPreview")->isEnabled() && find<QWidget>("ftv")->isEnabled();
        search->click();
    };
    QTimer::singleShot(0, cancelOnceRowsAreIn);
    click("cmdSearch");

    EXPECT_TRUE(busyWhileRunning);
    EXPECT_EQ(find<QPushButton>("cmdSearch")->text(), "&Search");
    EXPECT_TRUE(find<QWidget>("cmdPreview")->isEnabled());
    const int rows = window->grid().rows();
    EXPECT_GT(rows, 0);
    EXPECT_LT(rows, kSubfolders * kFilesPerSubfolder);
    // The folder being read when the cancel came is still listed to its end.
    EXPECT_EQ(rows % kFilesPerSubfolder, 0);
    EXPECT_EQ(checkedRows().size(), rows);
    EXPECT_EQ(window->statusText("Files"), QString::number(rows) + " file(s) found");
    EXPECT_EQ(window->statusText("Message"), "Done");

    // The next listing is a normal one.
    click("cmdSearch");
    EXPECT_EQ(window->grid().rows(), kSubfolders * kFilesPerSubfolder);
}

TEST_F(ShellTest, AFolderSelectedDuringAListingIsListedWhenThatOneStops)
{
    const QString top = makeBigTree(folder, "big");
    folder.writeFile("other/a.txt");
    folder.writeFile("other/b.jpg");
    // The fewest entries a slice may, so the listing is still under way when the other folder
    // is selected.
    window->setListingSliceMs(0);
    window->selectFolder(top);
    find<QCheckBox>("chkSearchIncSubFlder")->setChecked(true);
    find<QComboBox>("cmbFilterPattern")->setCurrentText("*.txt");

    QTimer::singleShot(0, [&] { window->selectFolder(folder.filePath("other")); });
    click("cmdSearch");

    ASSERT_TRUE(waitFor([&] { return column(FileGrid::FileName) == QStringList{"a.txt"}; }))
        << window->grid().rows() << " rows";
    EXPECT_EQ(window->session().CurrentFolder(), folder.filePath("other/"));
    EXPECT_EQ(window->statusText("Files"), "1 file(s) found");
    EXPECT_EQ(find<QComboBox>("cmbFilterPattern")->currentText(), "*.*");
    EXPECT_EQ(find<QPushButton>("cmdSearch")->text(), "&Search");
}

TEST_F(ShellTest, KeyboardFocusStaysInTheTreeWhileItListsFolders)
{
    folder.writeFile("one/a.txt");
    folder.writeFile("two/b.txt");
    showActive();
    auto *tree = find<QTreeView>("ftv");
    tree->setFocus();
    for (const char *name : {"one", "two"}) {
        tree->setCurrentIndex(treeIndex(folder.filePath(name)));
        EXPECT_EQ(window->session().CurrentFolder(), folder.filePath(name) + "/");
        EXPECT_EQ(window->grid().rows(), 1) << name;
        EXPECT_TRUE(tree->hasFocus()) << name;
    }
}

TEST_F(ShellTest, SubfolderItemsAreRenamedWhereTheyLieAndRefreshListsTheTreeAgain)
{
    folder.writeFile("a.txt", "a");
    folder.writeFile("sub/b.txt", "b");
    window->selectFolder(folder.path());
    find<QCheckBox>("chkSearchIncSubFlder")->setChecked(true);
    click("cmdSearch");
    ASSERT_EQ(window->grid().rows(), 2);

    window->clickTab(static_cast<int>(MethodTab::PrefixSuffix));
    field("txtPrefix")->setText("p_");
    click("cmdPreview");
    click("cmdApply");
    EXPECT_TRUE(folder.exists("p_a.txt"));
    EXPECT_TRUE(folder.exists("sub/p_b.txt"));
    EXPECT_EQ(window->statusText("Message"), "2 file(s) renamed successfully.");

    // Refresh lists the same way as the last search, subfolders included, and previews nothing.
    click("cmdPreview");
    QStringList names = column(FileGrid::FileName);
    names.sort();
    EXPECT_EQ(names, QStringList({"p_a.txt", "p_b.txt"}));
    EXPECT_EQ(column(FileGrid::NewFileName), QStringList(2, ""));
    EXPECT_EQ(find<QPushButton>("cmdPreview")->text(), "&Preview");
    EXPECT_FALSE(find<QPushButton>("cmdApply")->isEnabled());
    ASSERT_TRUE(find<QPushButton>("cmdUndo")->isEnabled());

    // Undo finds the relisted rows by their paths.
    click("cmdUndo");
    EXPECT_TRUE(folder.exists("a.txt"));
    EXPECT_TRUE(folder.exists("sub/b.txt"));
    EXPECT_EQ(column(FileGrid::NewFileName), QStringList(2, "Undo (OK)"));
    EXPECT_EQ(window->statusText("Message"), "2 file(s) restored.");
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(ShellTest, ATreeSelectionAfterApplyEndsTheUndo)
{
    folder.writeFile("a.txt", "a");
    window->selectFolder(folder.path());
    window->clickTab(static_cast<int>(MethodTab::PrefixSuffix));
    field("txtPrefix")->setText("p_");
    click("cmdPreview");
    click("cmdApply");
    ASSERT_TRUE(find<QPushButton>("cmdUndo")->isEnabled());

    window->selectFolder(folder.path());
    EXPECT_EQ(column(FileGrid::FileName), QStringList{"p_a.txt"});
    EXPECT_FALSE(find<QPushButton>("cmdUndo")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("cmdApply")->isEnabled());
    EXPECT_EQ(find<QPushButton>("cmdPreview")->text(), "&Preview");
}

TEST_F(ShellTest, MovingOrRenamingRowsAfterAPreviewDisablesApply)
{
    const std::pair<const char *, std::function<void(frmMain &)>> changes[] = {
        {"row move",
         [](frmMain &w) { Q_EMIT w.findChild<UpDownControl *>("udMoveUpDown")->steppedDown(); }},
        {"in-place rename",
         [](frmMain &w) {
             Q_EMIT w.gridView()->gridDelegate()->renameRequested(2, "b.txt", "c.txt");
         }},
    };
    for (const auto &[name, change] : changes) {
        window->grid().clear();
        folder.writeFile("a.txt");
        folder.writeFile("b.txt");
        addRows({"a.txt", "b.txt"});
        window->grid().setCheck(2, GridRow::Check::Unchecked);
        window->clickTab(static_cast<int>(MethodTab::PrefixSuffix));
        field("txtPrefix")->setText("p_");
        click("cmdPreview");
        ASSERT_TRUE(find<QPushButton>("cmdApply")->isEnabled()) << name;
        change(*window);
        EXPECT_FALSE(find<QPushButton>("cmdApply")->isEnabled()) << name;
        QFile::remove(folder.filePath("c.txt"));
    }
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST(RenameLogWindow, SaveProposesTodaysLogAsATextFileAndKeepsTheWindowOpen)
{
    TempFolder folder;
    FakePrompter prompter;
    dlgViewLog log("text", prompter, QDate(2026, 12, 24));
    log.show();
    EXPECT_EQ(log.windowTitle(), "Rename Log");
    EXPECT_TRUE(test::child<QPlainTextEdit>(log, "txtLog")->isReadOnly());

    prompter.fileName = folder.filePath("missing/log");
    log.findChild<QPushButton *>("cmdSave")->click();
    EXPECT_EQ(prompter.saveInitialPath, proposedLogFileName(QDate(2026, 12, 24)));
    EXPECT_EQ(prompter.saveFilter, "Text Files (*.txt)");
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].text.startsWith("Unable to save Log File.\r\n\r\n"));
    EXPECT_TRUE(log.isVisible());
}

TEST(DesktopSaveDialog, AddsTheDefaultSuffixBeforeAskingToReplaceAFile)
{
    TempFolder folder;
    folder.writeFile("log.txt", "old");
    DesktopPrompter prompter;
    QString question;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            question = box->text();
            box->button(QMessageBox::Yes)->click();
        });
        static_cast<QDialog *>(dialog)->accept();
    });
    const QString chosen = prompter.saveFileName(nullptr, QString(), folder.filePath("log"),
                                                 "Text Files (*.txt)", "txt");
    EXPECT_EQ(chosen, folder.filePath("log.txt"));
    EXPECT_TRUE(question.contains("log.txt")) << question.toStdString();
}

TEST_F(ShellTest, AListedFolderDeletedByAnotherProgramLeavesTheGridAlone)
{
    folder.writeFile("one/a.txt");
    folder.writeFile("two/b.txt");
    auto *tree = find<QTreeView>("ftv");
    const QModelIndex one = treeIndex(folder.filePath("one"));
    tree->setCurrentIndex(one);
    ASSERT_EQ(column(FileGrid::FileName), QStringList{"a.txt"});

    // The tree loses the row and moves its current item to the neighbour: no choice of the
    // user's, so nothing is listed.
    QSignalSpy removed(folderModel(), &QAbstractItemModel::rowsRemoved);
    ASSERT_TRUE(QDir(folder.filePath("one")).removeRecursively());
    while (folderModel()->index(folder.filePath("one")).isValid())
        ASSERT_TRUE(removed.wait(10000)) << "the tree never noticed the removal";
    // Whatever the removal set going has been handled: a listing would have started by now.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->session().CurrentFolder(), folder.filePath("one") + "/");
    EXPECT_EQ(column(FileGrid::FileName), QStringList{"a.txt"});

    // Any folder the user then chooses is listed, the one the tree moved to as well.
    tree->setCurrentIndex(treeIndex(folder.filePath("two")));
    EXPECT_EQ(column(FileGrid::FileName), QStringList{"b.txt"});
}
