#include "ShellFixture.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>

using namespace corvane;
using namespace corvane::test;

// After an Apply the button reads "Re&fresh"; listing another folder makes that listing fresh,
// so the button previews again at the first press.
TEST_F(ShellTest, ListingAnotherFolderAfterApplyTurnsRefreshBackIntoPreview)
{
    folder.writeFile("one/a.txt", "a");
    folder.writeFile("two/b.txt", "b");
    window->selectFolder(folder.filePath("one"));
    window->clickTab(static_cast<int>(MethodTab::PrefixSuffix));
    field("txtPrefix")->setText("new_");
    click("cmdPreview");
    click("cmdApply");
    ASSERT_EQ(find<QPushButton>("cmdPreview")->text(), "Re&fresh");

    window->selectFolder(folder.filePath("two"));
    EXPECT_EQ(find<QPushButton>("cmdPreview")->text(), "&Preview");
    click("cmdPreview");
    EXPECT_EQ(column(FileGrid::NewFileName), QStringList{"new_b.txt"});
    EXPECT_TRUE(find<QPushButton>("cmdApply")->isEnabled());
}

// A new listing is in the folder's own order: no column shows a sort arrow, and the first click
// on a header sorts ascending.
TEST_F(ShellTest, ANewListingDropsTheSortArrow)
{
    folder.writeFile("b.txt", "b");
    folder.writeFile("a.txt", "a");
    folder.writeFile("c.txt", "c");
    window->selectFolder(folder.path());
    window->gridView()->sortByHeader(FileGrid::FileName);
    ASSERT_EQ(
        window->grid().headerData(FileGrid::FileName, Qt::Horizontal, FileGrid::SortArrowRole),
        "imgAsc");

    window->selectFolder(folder.path());
    EXPECT_FALSE(window->grid()
                     .headerData(FileGrid::FileName, Qt::Horizontal, FileGrid::SortArrowRole)
                     .isValid());
    window->gridView()->sortByHeader(FileGrid::FileName);
    EXPECT_EQ(column(FileGrid::FileName), (QStringList{"a.txt", "b.txt", "c.txt"}));
}

// Undo puts back what Apply renamed; a row whose rename failed keeps its red with its text.
TEST_F(ShellTest, AFailedRowKeepsItsColourAfterUndo)
{
    folder.writeFile("song1.mp3", "1");
    folder.writeFile("song2.mp3", "2");
    window->selectFolder(folder.path());
    window->grid().sortByColumn(FileGrid::FileName, Qt::AscendingOrder);
    window->clickTab(static_cast<int>(MethodTab::InsertDelete));
    find<QRadioButton>("optDelete")->setChecked(true);
    field("txtDelFromChar")->setText("5");
    field("txtDelNoOfChars")->setText("1");
    click("cmdPreview");
    click("cmdApply");
    ASSERT_EQ(column(FileGrid::NewFileName),
              (QStringList{"Rename File (OK)", "Rename File (Error)"}));

    click("cmdUndo");
    EXPECT_EQ(column(FileGrid::NewFileName), (QStringList{"Undo (OK)", "Rename File (Error)"}));
    const FileGrid &grid = window->grid();
    EXPECT_EQ(grid.index(1, FileGrid::NewFileName).data(FileGrid::TextColorRole).toInt(),
              kColorRed);
    EXPECT_NE(grid.index(0, FileGrid::NewFileName).data(FileGrid::TextColorRole).toInt(),
              kColorRed);
    EXPECT_TRUE(folder.exists("song1.mp3") && folder.exists("song2.mp3"));
}

// The Address box takes a typed folder: Enter lists it and the tree follows; a folder that is
// not there is named in the status bar and nothing else changes.
TEST_F(ShellTest, AFolderTypedIntoTheAddressIsListed)
{
    folder.writeFile("here/a.txt");
    folder.writeFile("there/b.txt");
    window->selectFolder(folder.filePath("here"));
    QLineEdit *address = field("txtAddress");
    EXPECT_FALSE(address->isReadOnly());

    address->setText(folder.filePath("there"));
    QTest::keyClick(address, Qt::Key_Return);
    EXPECT_EQ(column(FileGrid::FileName), QStringList{"b.txt"});
    EXPECT_EQ(window->session().CurrentFolder(), folder.filePath("there") + "/");
    EXPECT_EQ(treeModel()->filePath(find<QTreeView>("ftv")->currentIndex()),
              folder.filePath("there"));

    address->setText(folder.filePath("gone"));
    QTest::keyClick(address, Qt::Key_Return);
    EXPECT_EQ(window->statusText("Message"), folder.filePath("gone") + ": No such folder");
    EXPECT_EQ(column(FileGrid::FileName), QStringList{"b.txt"});
    EXPECT_EQ(window->session().CurrentFolder(), folder.filePath("there") + "/");
    EXPECT_TRUE(prompter.messages.isEmpty());
}

// A name that would fail and a name that only hides its item are told apart by colour.
// The tree orders folders as the grid does, in every locale: numbers by value, case aside.
TEST_F(ShellTest, TheFolderTreeIsInNaturalOrder)
{
    for (const char *name : {"c10", "c2", "B", "c1", "a"})
        folder.makeFolder(QStringLiteral("tree/") + QLatin1String(name));
    const QString tree = folder.filePath("tree");
    QFileSystemModel *files = folderModel();
    QSignalSpy loaded(files, &QFileSystemModel::directoryLoaded);
    files->fetchMore(files->index(tree));
    while (files->rowCount(files->index(tree)) < 5)
        ASSERT_TRUE(loaded.wait(10000)) << "the tree never read the folder";
    const QModelIndex parent = treeIndex(tree);
    QStringList shown;
    for (int r = 0; r < treeModel()->rowCount(parent); ++r)
        shown << treeModel()->index(r, 0, parent).data().toString();
    EXPECT_EQ(shown, QStringList({"a", "B", "c1", "c2", "c10"}));
}

// A dialog taller and wider than the screen fits it once shown: its controls scroll, its buttons
// stay in view.
TEST_F(ShellTest, ADialogLargerThanTheScreenFitsItWithItsButtonsInView)
{
    const QRect area = window->screen()->availableGeometry();
    QDialog dialog(window.get());
    auto *layout = new QVBoxLayout(&dialog);
    auto *tall = new QWidget;
    tall->setMinimumSize(area.width() + 200, area.height() * 2);
    layout->addWidget(tall);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    layout->addWidget(buttons);
    dialog.show();
    QCoreApplication::processEvents();

    EXPECT_LE(dialog.frameGeometry().height(), area.height());
    EXPECT_LE(dialog.frameGeometry().width(), area.width());
    EXPECT_TRUE(area.contains(dialog.frameGeometry())) << "placed inside the free area";
    EXPECT_TRUE(dialog.rect().contains(QRect(buttons->mapTo(&dialog, QPoint()), buttons->size())));
    EXPECT_NE(dialog.findChild<QScrollArea *>("scrollContent"), nullptr);
    EXPECT_GE(tall->height(), area.height() * 2) << "the controls keep their size and scroll";
    dialog.close();

    // A dialog that fits is left as it is.
    QDialog small(window.get());
    auto *smallLayout = new QVBoxLayout(&small);
    smallLayout->addWidget(new QDialogButtonBox(QDialogButtonBox::Close));
    small.resize(300, 200);
    small.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(small.size(), QSize(300, 200));
    EXPECT_EQ(small.findChild<QScrollArea *>(), nullptr);
}

TEST_F(ShellTest, AClashAndAHiddenNameHaveColoursOfTheirOwn)
{
    folder.writeFile("song1.mp3", "1");
    folder.writeFile("song2.mp3", "2");
    folder.writeFile("tune.mp3", "t");
    window->selectFolder(folder.path());
    window->grid().sortByColumn(FileGrid::FileName, Qt::AscendingOrder);
    window->clickTab(static_cast<int>(MethodTab::InsertDelete));
    find<QRadioButton>("optDelete")->setChecked(true);
    field("txtDelFromChar")->setText("5");
    field("txtDelNoOfChars")->setText("1");
    click("cmdPreview");
    window->clickTab(static_cast<int>(MethodTab::PrefixSuffix));
    const FileGrid &grid = window->grid();
    const ColorValue clash =
        grid.index(1, FileGrid::NewFileName).data(FileGrid::TextColorRole).toInt();

    field("txtPrefix")->setText(".");
    click("cmdPreview");
    EXPECT_EQ(grid.index(0, FileGrid::NewFileName).data(Qt::ToolTipRole).toString(),
              "The new name starts with \".\": the item will be hidden.");
    const ColorValue hidden =
        grid.index(0, FileGrid::NewFileName).data(FileGrid::TextColorRole).toInt();
    EXPECT_EQ(clash, kColorWarning);
    EXPECT_EQ(hidden, kColorNotice);
    EXPECT_NE(hidden, clash);
}

// A changed field's label turns bold; the fields beside the labels stay where they were.
TEST_F(ShellTest, TagFieldsStayInPlaceWhenTheirLabelTurnsBold)
{
    folder.writeFile("a.mp3", "not much of a song");
    window->selectFolder(folder.path());
    showActive();
    window->clickTab(static_cast<int>(MethodTab::ID3Tag));
    QApplication::processEvents();
    QLineEdit *title = field("txtTitle");
    QLineEdit *artist = field("txtArtist");
    const int titleX = title->mapTo(window.get(), QPoint()).x();
    const int artistX = artist->mapTo(window.get(), QPoint()).x();

    title->setText("Changed");
    artist->setText("Changed too");
    QApplication::processEvents();
    ASSERT_TRUE(find<QLabel>("lblTitle")->font().bold());
    EXPECT_EQ(title->mapTo(window.get(), QPoint()).x(), titleX);
    EXPECT_EQ(artist->mapTo(window.get(), QPoint()).x(), artistX);
}

// At the first start the columns fit what they show: a long name and its type are read whole.
TEST_F(ShellTest, ColumnsFitTheirTextsOnceListed)
{
    folder.writeFile("IMG_20260714_125959_holiday_at_the_sea.JPG", "x");
    folder.writeFile("notes.txt", "plain text");
    window->resize(1400, 900);
    showActive();
    window->selectFolder(folder.path());
    FileGridView *view = window->gridView();
    for (const int column : {int(FileGrid::FileName), int(FileGrid::Type)}) {
        int widest = 0;
        for (int r = 0; r < window->grid().rows(); ++r)
            widest = qMax(widest, view->fontMetrics().horizontalAdvance(
                                      window->grid().index(r, column).data().toString()));
        EXPECT_GE(view->columnWidth(column), widest) << column;
    }
    EXPECT_GE(view->columnWidth(FileGrid::NewFileName), view->columnWidth(FileGrid::Type));
}

// At the first start's size the new names and the results are read whole: a dated name after
// the preview, a failure after Apply.
TEST_F(ShellTest, NewNamesAndResultsFitTheirColumn)
{
    folder.writeFile("IMG_0001.JPG", "x");
    folder.writeFile("gone.txt", "x");
    window->resize(1400, 900);
    showActive();
    window->selectFolder(folder.path());
    FileGridView *view = window->gridView();
    const auto fits = [&](int column) {
        for (int r = 0; r < window->grid().rows(); ++r) {
            const QString text = window->grid().index(r, column).data().toString();
            if (view->columnWidth(column) < view->fontMetrics().horizontalAdvance(text))
                return false;
        }
        return true;
    };
    window->clickTab(static_cast<int>(MethodTab::PrefixSuffix));
    field("txtPrefix")->setText("2026-07-14_125959_holiday_at_the_sea_with_friends_");
    click("cmdPreview");
    EXPECT_TRUE(fits(FileGrid::NewFileName));
    EXPECT_TRUE(fits(FileGrid::FileName));

    QFile::remove(folder.filePath("gone.txt"));
    click("cmdApply");
    ASSERT_TRUE(column(FileGrid::NewFileName).contains("Rename File (Error)"));
    EXPECT_TRUE(fits(FileGrid::NewFileName));
}

// A window narrower than the selection tools keeps Search and the command buttons in view: the
// tools scroll, not the window.
TEST_F(ShellTest, ANarrowWindowKeepsSearchAndTheCommandButtonsInView)
{
    window->resize(820, 640);
    showActive();
    auto *scroller = find<QScrollArea>("scrMain");
    for (const char *name : {"cmdSearch", "cmdPreview", "cmdApply", "cmdUndo"}) {
        auto *button = find<QWidget>(name);
        const QRect shown(button->mapTo(scroller->viewport(), QPoint()), button->size());
        EXPECT_LE(shown.right(), scroller->viewport()->width()) << name;
    }
    EXPECT_EQ(scroller->horizontalScrollBar()->value(), 0);
}

// A low window (a 1600 x 1000 screen at scale 2 leaves about 800 x 400 below the menu bar) keeps
// every command button in view: the grid and the method area give up their height, not the
// button column.
TEST_F(ShellTest, ALowWindowKeepsEveryCommandButtonInView)
{
    showActive();
    auto *scroller = find<QScrollArea>("scrMain");
    window->resize(800, 400 + window->height() - scroller->height());
    QApplication::processEvents();
    ASSERT_EQ(scroller->size(), QSize(800, 400));
    EXPECT_EQ(scroller->verticalScrollBar()->value(), 0);
    const QRect viewport = scroller->viewport()->rect();
    for (const char *name : {"cmdPreview", "cmdApply", "cmdUndo", "cmdReset", "cmdExit"}) {
        auto *button = find<QWidget>(name);
        const QRect shown(button->mapTo(scroller->viewport(), QPoint()), button->size());
        EXPECT_TRUE(viewport.contains(shown))
            << name << " at " << shown.y() << "+" << shown.height() << " of " << viewport.height();
    }
}
