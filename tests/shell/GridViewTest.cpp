#include "ShellFixture.h"

#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>

#include <QDir>
#include <QFile>

using namespace corvane;
using namespace corvane::test;

namespace {

void clickHeader(FileGridView *view, int column)
{
    QHeaderView *header = view->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(column) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

TEST_F(ShellTest, SizeSortsByNumberAndTheSecondClickReverses)
{
    showActive();
    const QStringList sizes = {"1,024 KB", "9 KB", "100 KB", "10 KB"};
    for (const QString &size : sizes) {
        GridRow row;
        row.fileName = size;
        row.sizeBytes = QString(size).remove(" KB").remove(',').toLongLong() * 1024;
        window->grid().appendRow(row);
    }
    FileGridView *view = window->gridView();
    clickHeader(view, FileGrid::Size);
    EXPECT_EQ(column(FileGrid::Size), QStringList({"9 KB", "10 KB", "100 KB", "1,024 KB"}));
    EXPECT_EQ(window->grid().headerData(FileGrid::Size, Qt::Horizontal, FileGrid::SortArrowRole),
              "imgAsc");
    clickHeader(view, FileGrid::Size);
    EXPECT_EQ(column(FileGrid::Size), QStringList({"1,024 KB", "100 KB", "10 KB", "9 KB"}));
    EXPECT_EQ(window->grid().headerData(FileGrid::Size, Qt::Horizontal, FileGrid::SortArrowRole),
              "imgDes");
    // Another column starts ascending again, and only it carries the arrow.
    clickHeader(view, FileGrid::FileName);
    EXPECT_EQ(window->grid().headerData(FileGrid::Size, Qt::Horizontal, FileGrid::SortArrowRole),
              QVariant());
    EXPECT_EQ(
        window->grid().headerData(FileGrid::FileName, Qt::Horizontal, FileGrid::SortArrowRole),
        "imgAsc");
}

TEST_F(ShellTest, SortingAfterAPreviewDisablesApply)
{
    addRows({"b.txt", "a.txt"});
    window->tabs()->setCurrentIndex(static_cast<int>(MethodTab::PrefixSuffix));
    field("txtPrefix")->setText("x");
    click("cmdPreview");
    ASSERT_TRUE(find<QPushButton>("cmdApply")->isEnabled());
    window->gridView()->sortByHeader(FileGrid::FileName);
    EXPECT_FALSE(find<QPushButton>("cmdApply")->isEnabled());
}

TEST_F(ShellTest, SelectionCommands)
{
    addRows({"a", "b", "c"});
    click("cmdInvertSelection");
    EXPECT_EQ(checkedRows(), QList<int>());
    click("cmdInvertSelection");
    EXPECT_EQ(checkedRows(), QList<int>({1, 2, 3}));
    click("cmdDeselectAll");
    EXPECT_EQ(checkedRows(), QList<int>());
    click("cmdSelectAll");
    EXPECT_EQ(checkedRows(), QList<int>({1, 2, 3}));
}

TEST_F(ShellTest, SelectionStepsCheckEveryNthRow)
{
    addRows({"a", "b", "c", "d", "e"});
    field("txtSteps")->setText("2");
    EXPECT_EQ(checkedRows(), QList<int>({1, 3, 5}));
    // An emptied Start From goes back to 1, which checks the same rows.
    field("txtStartStepsFrom")->setText("");
    EXPECT_EQ(field("txtStartStepsFrom")->text(), "1");
    EXPECT_EQ(checkedRows(), QList<int>({1, 3, 5}));
    field("txtSteps")->setText("3");
    field("txtStartStepsFrom")->setText("2");
    EXPECT_EQ(checkedRows(), QList<int>({2, 5}));
    field("txtStartStepsFrom")->setText("9");
    EXPECT_EQ(checkedRows(), QList<int>());
    field("txtStartStepsFrom")->setText("1");
    field("txtSteps")->setText("");
    EXPECT_EQ(checkedRows(), QList<int>());
    field("txtSteps")->setText("0");
    EXPECT_EQ(checkedRows(), QList<int>());
}

TEST_F(ShellTest, MovingCheckedRowsKeepsBlocksTogether)
{
    addRows({"A", "B", "C", "D"});
    window->grid().setCheck(1, GridRow::Check::Unchecked);
    window->grid().setCheck(4, GridRow::Check::Unchecked);
    auto *mover = find<UpDownControl>("udMoveUpDown");
    mover->stepUp();
    EXPECT_EQ(column(FileGrid::FileName), QStringList({"B", "C", "A", "D"}));
    EXPECT_EQ(checkedRows(), QList<int>({1, 2}));
    // Row 1 is checked: nothing moves up.
    mover->stepUp();
    EXPECT_EQ(column(FileGrid::FileName), QStringList({"B", "C", "A", "D"}));
    mover->stepDown();
    EXPECT_EQ(column(FileGrid::FileName), QStringList({"A", "B", "C", "D"}));
    window->grid().setCheck(4, GridRow::Check::Checked);
    mover->stepDown();
    EXPECT_EQ(column(FileGrid::FileName), QStringList({"A", "B", "C", "D"}));

    // The mover takes no focus; from the grid, Ctrl+Up and Ctrl+Down move the rows too.
    window->grid().setCheck(4, GridRow::Check::Unchecked);
    QTest::keyClick(window->gridView(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(column(FileGrid::FileName), QStringList({"A", "D", "B", "C"}));
    QTest::keyClick(window->gridView(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(column(FileGrid::FileName), QStringList({"A", "B", "C", "D"}));
}

TEST_F(ShellTest, SpaceTicksTheCurrentRowInAnyColumn)
{
    addRows({"a", "b"});
    showActive();
    FileGridView *view = window->gridView();
    view->setFocus();
    // The grid puts its cursor on the check box column when it gets the focus.
    EXPECT_EQ(view->currentIndex().column(), FileGrid::Selected);
    view->setCurrentIndex(window->grid().index(1, FileGrid::Type));
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_EQ(checkedRows(), QList<int>({1}));
    view->setCurrentIndex(window->grid().index(1, FileGrid::Selected));
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_EQ(checkedRows(), QList<int>({1, 2}));
}

TEST_F(ShellTest, PopupOnlyOverDataRows)
{
    addRows({"a"});
    showActive();
    FileGridView *view = window->gridView();
    QSignalSpy popups(view, &FileGridView::popupRequested);
    // Clicks, not presses: a button left down would stay down for the tests after this one.
    const QRect cell = view->visualRect(window->grid().index(0, 0));
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, cell.center());
    EXPECT_EQ(popups.size(), 1);
    // Below the last row and on the header: no menu.
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, cell.center() + QPoint(0, 200));
    QTest::mouseClick(view->horizontalHeader()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(popups.size(), 1);
    QTest::keyClick(view, Qt::Key_Menu);
    EXPECT_EQ(popups.size(), 2);
}

TEST_F(ShellTest, ColumnsFollowTheVisibilityFlags)
{
    FileGridView *view = window->gridView();
    EXPECT_TRUE(view->isColumnHidden(FileGrid::Extension));
    EXPECT_TRUE(view->isColumnHidden(FileGrid::SizeKey));
    EXPECT_FALSE(view->isColumnHidden(FileGrid::Location));
    settings.VisibilityFlags = QStringList({"1", "1", "0", "1", "true", "1", "1"});
    view->applyGridSettings(settings, true);
    EXPECT_TRUE(view->isColumnHidden(FileGrid::NewFileName));
    EXPECT_TRUE(view->isColumnHidden(FileGrid::Type)); // only exactly "1" shows a column
    EXPECT_FALSE(view->isColumnHidden(FileGrid::FileName));
    EXPECT_EQ(view->columnWidth(FileGrid::FileName), 120);
}

class InPlaceRenameTest : public ShellTest
{
protected:
    // Edits the "File Name" cell of row r (1-based) as a user does, and commits with Enter.
    void editName(int r, const QString &text)
    {
        FileGridView *view = window->gridView();
        const QModelIndex index = window->grid().index(r - 1, FileGrid::FileName);
        view->setCurrentIndex(index);
        view->edit(index);
        auto *editor = view->findChild<QLineEdit *>("txtGridEdit");
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits a finished edit from the event loop.
        QApplication::processEvents();
    }
};

TEST_F(InPlaceRenameTest, RenamesTheItemInItsOwnFolder)
{
    folder.writeFile("sub/a.txt", "x");
    showActive();
    addRows({"a.txt"}, folder.filePath("sub"));
    editName(1, "b.txt");
    EXPECT_TRUE(folder.exists("sub/b.txt"));
    EXPECT_FALSE(folder.exists("sub/a.txt"));
    EXPECT_EQ(window->grid().cellText(1, FileGrid::FileName), "b.txt");
    EXPECT_EQ(window->grid().cellText(1, FileGrid::Extension), "txt"); // untouched
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(InPlaceRenameTest, AClashKeepsTheOldNameAndShowsTheMessage)
{
    folder.writeFile("a.txt", "a");
    folder.writeFile("b.txt", "b");
    showActive();
    addRows({"a.txt", "b.txt"});
    editName(1, "b.txt");
    EXPECT_EQ(folder.readFile("b.txt"), "b");
    EXPECT_TRUE(folder.exists("a.txt"));
    EXPECT_EQ(window->grid().cellText(1, FileGrid::FileName), "a.txt");
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].text.startsWith("Unable to rename.\r\n\r\n"));
    EXPECT_EQ(prompter.messages[0].icon, MessageIcon::Critical);
    EXPECT_GT(prompter.messages[0].text.size(), QString("Unable to rename.\r\n\r\n").size());
}

TEST_F(InPlaceRenameTest, OnlyTheNameColumnCanBeEdited)
{
    addRows({"a.txt"});
    showActive();
    FileGridView *view = window->gridView();
    for (int c : {int(FileGrid::NewFileName), int(FileGrid::Size), int(FileGrid::Type),
                  int(FileGrid::Modified), int(FileGrid::Location)}) {
        view->edit(window->grid().index(0, c));
        EXPECT_EQ(view->findChild<QLineEdit *>("txtGridEdit"), nullptr) << c;
    }
}
