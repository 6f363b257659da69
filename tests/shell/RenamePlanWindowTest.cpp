#include "ShellFixture.h"

#include "GridDelegate.h"
#include "MediaFixtures.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>

#include "history/History.h"

#include <QPushButton>
#include <QRadioButton>

using namespace corvane;
using namespace corvane::test;

namespace {

int rowNamed(const FileGrid &grid, const QString &name)
{
    for (int r = 1; r <= grid.rows(); ++r) {
        if (grid.cellText(r, FileGrid::FileName) == name)
            return r;
    }
    return 0;
}

} // namespace

TEST_F(ShellTest, APreviewShowsAConflictInItsRowAndCountsIt)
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

    EXPECT_EQ(column(FileGrid::NewFileName), (QStringList{"song.mp3", "song.mp3", "tune.mp3"}));
    EXPECT_EQ(window->statusText("Message"), "Done. 1 file(s) cannot be renamed as previewed.");
    const FileGrid &grid = window->grid();
    const QModelIndex clash = grid.index(1, FileGrid::NewFileName);
    const QModelIndex clean = grid.index(0, FileGrid::NewFileName);
    EXPECT_EQ(clash.data(Qt::ToolTipRole).toString(), "Row 1 gets the same new name.");
    EXPECT_FALSE(clean.data(Qt::ToolTipRole).isValid());
    // The delegate draws a cell's own colour; only the clash has one.
    EXPECT_EQ(clash.data(FileGrid::TextColorRole).toInt(), kColorWarning);
    EXPECT_NE(clean.data(FileGrid::TextColorRole).toInt(), kColorWarning);
    // Apply still tries every row; the clash fails safely, and the name that stays as it was
    // is not renamed.
    click("cmdApply");
    EXPECT_EQ(column(FileGrid::NewFileName),
              (QStringList{"Rename File (OK)", "Rename File (Error)", "Unchanged"}));
    EXPECT_EQ(folder.readFile("song.mp3"), "1");
    EXPECT_EQ(folder.readFile("song2.mp3"), "2");
}

TEST_F(ShellTest, AShiftOfFiveFilesAppliesEveryRow)
{
    for (int i = 1; i <= 5; ++i)
        folder.writeFile(QString::number(i) + ".jpg", QByteArray::number(i));
    window->selectFolder(folder.path());
    window->grid().sortByColumn(FileGrid::FileName, Qt::AscendingOrder);
    window->clickTab(static_cast<int>(MethodTab::AlphaNumeric));
    field("txtStartWith")->setText("2");
    click("cmdPreview");
    EXPECT_EQ(window->statusText("Message"), "Done.");

    click("cmdApply");
    EXPECT_EQ(column(FileGrid::NewFileName), QStringList(5, "Rename File (OK)"));
    EXPECT_EQ(column(FileGrid::FileName),
              (QStringList{"2.jpg", "3.jpg", "4.jpg", "5.jpg", "6.jpg"}));
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(folder.readFile(QString::number(i + 1) + ".jpg"), QByteArray::number(i));
    EXPECT_FALSE(folder.exists("1.jpg"));

    click("cmdUndo");
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(folder.readFile(QString::number(i) + ".jpg"), QByteArray::number(i));
    EXPECT_FALSE(folder.exists("6.jpg"));
}

TEST_F(ShellTest, TickingAfterAPreviewDisablesApply)
{
    folder.writeFile("a.txt", "a");
    folder.writeFile("b.txt", "b");
    window->selectFolder(folder.path());
    window->clickTab(static_cast<int>(MethodTab::PrefixSuffix));
    field("txtPrefix")->setText("new_");
    click("cmdPreview");
    ASSERT_TRUE(find<QPushButton>("cmdApply")->isEnabled());

    window->grid().setData(window->grid().index(0, FileGrid::Selected), Qt::Unchecked,
                           Qt::CheckStateRole);

    EXPECT_FALSE(find<QPushButton>("cmdApply")->isEnabled());
}

TEST_F(ShellTest, AnInPlaceRenameAfterApplyIsUndoneToTheNameOfBefore)
{
    folder.writeFile("a.txt", "a");
    folder.writeFile("dir/inner.txt", "i");
    window->selectFolder(folder.path());
    find<QRadioButton>("optSearchFolders")->setChecked(true);
    find<QCheckBox>("chkSearchIncSubFlder")->setChecked(true);
    find<QRadioButton>("optSearchFiles")->setChecked(true);
    click("cmdSearch");
    window->clickTab(static_cast<int>(MethodTab::PrefixSuffix));
    field("txtPrefix")->setText("new_");
    click("cmdPreview");
    click("cmdApply");
    ASSERT_TRUE(folder.exists("new_a.txt"));
    ASSERT_TRUE(folder.exists("dir/new_inner.txt"));

    const int row = rowNamed(window->grid(), "new_a.txt");
    ASSERT_GT(row, 0);
    Q_EMIT find<FileGridView>("vsFiles")->gridDelegate()->renameRequested(row, "new_a.txt",
                                                                          "edited.txt");
    ASSERT_TRUE(folder.exists("edited.txt"));

    click("cmdUndo");
    EXPECT_EQ(folder.readFile("a.txt"), "a");
    EXPECT_EQ(folder.readFile("dir/inner.txt"), "i");
    EXPECT_FALSE(folder.exists("edited.txt"));
    EXPECT_EQ(window->grid().cellText(row, FileGrid::NewFileName), "Undo (OK)");
}

TEST_F(ShellTest, NumberRepeatsIsOffUntilTicked)
{
    folder.writeFile("song1.mp3", "1");
    folder.writeFile("song2.mp3", "2");
    window->selectFolder(folder.path());
    window->grid().sortByColumn(FileGrid::FileName, Qt::AscendingOrder);
    auto *box = find<QCheckBox>("chkNumberRepeats");
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(box->text(), "&Number Repeats");
    window->clickTab(static_cast<int>(MethodTab::InsertDelete));
    find<QRadioButton>("optDelete")->setChecked(true);
    field("txtDelFromChar")->setText("5");
    field("txtDelNoOfChars")->setText("1");
    box->setChecked(true);
    click("cmdPreview");
    EXPECT_EQ(column(FileGrid::NewFileName), (QStringList{"song.mp3", "song (2).mp3"}));
    EXPECT_EQ(window->statusText("Message"), "Done.");
}

// Photos without a capture time are named in their rows before Apply, as a clash is, and by
// default keep their names.
TEST_F(ShellTest, PhotosWithoutACaptureTimeAreShownAndKeepTheirNamesByDefault)
{
    folder.writeFile("a.jpg", jpegWithExifTime("2026:12:05 14:03:59"));
    folder.writeFile("b.jpg", "no metadata");
    folder.writeFile("c.jpg", "no metadata");
    window->selectFolder(folder.path());
    window->grid().sortByColumn(FileGrid::FileName, Qt::AscendingOrder);
    window->clickTab(static_cast<int>(MethodTab::Date));
    find<QComboBox>("cmbDateOf")->setCurrentText("Taken");
    auto *missing = find<QComboBox>("cmbDtMissing");
    EXPECT_TRUE(missing->isEnabled());
    EXPECT_EQ(missing->currentText(), "Leave unchanged");
    field("txtSep1")->setText("-");
    const FileGrid &grid = window->grid();

    click("cmdPreview");
    EXPECT_EQ(column(FileGrid::NewFileName), (QStringList{"05-Dec2026.jpg", "b.jpg", "c.jpg"}));
    EXPECT_EQ(window->statusText("Message"), "Done. 2 files left unchanged: no capture time.");
    const QModelIndex kept = grid.index(1, FileGrid::NewFileName);
    EXPECT_EQ(kept.data(Qt::ToolTipRole).toString(),
              "No capture time: the name is left unchanged.");
    EXPECT_EQ(kept.data(FileGrid::TextColorRole).toInt(), kColorWarning);
    EXPECT_NE(grid.index(0, FileGrid::NewFileName).data(FileGrid::TextColorRole).toInt(),
              kColorWarning);

    // Named from the modification time: said in the row, and counted.
    missing->setCurrentText("Use the modification time");
    click("cmdPreview");
    EXPECT_EQ(grid.index(1, FileGrid::NewFileName).data(Qt::ToolTipRole).toString(),
              "No capture time: the name is made from the modification time.");
    EXPECT_TRUE(
        window->statusText("Message").endsWith(" 2 files named from other data: no capture time."))
        << window->statusText("Message").toStdString();

    // Stopped: a message names the file, and nothing can be applied.
    missing->setCurrentText("Stop the preview");
    click("cmdPreview");
    ASSERT_FALSE(prompter.messages.isEmpty());
    EXPECT_TRUE(prompter.messages.back().text.endsWith("b.jpg: no capture time."))
        << prompter.messages.back().text.toStdString();
    EXPECT_FALSE(find<QPushButton>("cmdApply")->isEnabled());

    missing->setCurrentText("Leave unchanged");
    click("cmdPreview");
    click("cmdApply");
    EXPECT_EQ(column(FileGrid::NewFileName),
              (QStringList{"Rename File (OK)", "Unchanged", "Unchanged"}));
    EXPECT_EQ(window->statusText("Message"),
              "1 file(s) renamed successfully. 2 files left unchanged: no capture time.");
    EXPECT_TRUE(folder.exists("05-Dec2026.jpg"));
    EXPECT_EQ(folder.readFile("b.jpg"), "no metadata");
    EXPECT_EQ(folder.readFile("c.jpg"), "no metadata");
}

// A field typed into after a preview leaves names on show that Apply would not give: Apply is
// disabled until the next preview, and the log and the history then record what made the names.
TEST_F(ShellTest, AnEditAfterThePreviewDisablesApplyUntilTheNextPreview)
{
    folder.writeFile("a.txt", "a");
    window->selectFolder(folder.path());
    window->clickTab(static_cast<int>(MethodTab::PrefixSuffix));
    QLineEdit *prefix = field("txtPrefix");
    QTest::keyClicks(prefix, "AAA_");
    click("cmdPreview");
    ASSERT_TRUE(find<QPushButton>("cmdApply")->isEnabled());
    const QModelIndex previewed = window->grid().index(0, FileGrid::NewFileName);

    prefix->selectAll();
    QTest::keyClicks(prefix, "ZZZ_");
    EXPECT_FALSE(find<QPushButton>("cmdApply")->isEnabled());
    EXPECT_EQ(previewed.data(FileGrid::TextColorRole).toInt(), kColorStale);
    click("cmdApply"); // a disabled button: nothing happens
    EXPECT_TRUE(folder.exists("a.txt"));

    click("cmdPreview");
    EXPECT_NE(previewed.data(FileGrid::TextColorRole).toInt(), kColorStale);
    click("cmdApply");
    EXPECT_TRUE(folder.exists("ZZZ_a.txt"));
    EXPECT_TRUE(window->lastLog().contains("\tPrefix : ZZZ_")) << window->lastLog().toStdString();
    const History::Listing listing = History::list(1);
    ASSERT_EQ(listing.batches.size(), 1u);
    EXPECT_TRUE(listing.batches[0].header.parameters.contains("Prefix : ZZZ_"))
        << listing.batches[0].header.parameters.join('|').toStdString();
}

// The same for the ID3 mask, and for a tick: each makes the preview stale.
TEST_F(ShellTest, TheMaskOrATickEditedAfterThePreviewDisablesApply)
{
    folder.writeFile("a.mp3", "a");
    window->selectFolder(folder.path());
    window->clickTab(static_cast<int>(MethodTab::ID3Tag));
    auto *mask = find<QPlainTextEdit>("txtMaskPreview");
    mask->setPlainText("x<ID3V1!Title>.mp3");
    click("cmdPreview");
    ASSERT_TRUE(find<QPushButton>("cmdApply")->isEnabled());
    QTest::keyClicks(mask, "y");
    EXPECT_FALSE(find<QPushButton>("cmdApply")->isEnabled());

    click("cmdPreview");
    ASSERT_TRUE(find<QPushButton>("cmdApply")->isEnabled());
    find<QComboBox>("cmbId3Missing")->setCurrentIndex(1);
    EXPECT_FALSE(find<QPushButton>("cmdApply")->isEnabled());
}
