#include "MediaFixtures.h"
#include "ShellFixture.h"
#include "dlgHistory.h"
#include "history/History.h"
#include "history/HistoryUndoRun.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>

using namespace corvane;
using corvane::test::ShellTest;

namespace {

QStringList columnOf(const QTableWidget &table, int column)
{
    QStringList texts;
    for (int r = 0; r < table.rowCount(); ++r)
        texts << table.item(r, column)->text();
    return texts;
}

} // namespace

// The Undo button lives only until the next tab click; the history undoes the Apply later.
TEST_F(ShellTest, RenameHistoryUndoesAnApplyAfterTheUndoButtonGreyed)
{
    folder.writeFile("a.txt", "a");
    folder.writeFile("b.txt", "b");
    window->selectFolder(folder.path());
    window->clickTab(static_cast<int>(MethodTab::PrefixSuffix));
    field("txtPrefix")->setText("new_");
    click("cmdPreview");
    click("cmdApply");
    ASSERT_TRUE(folder.exists("new_a.txt"));
    window->clickTab(static_cast<int>(MethodTab::PrefixSuffix));
    EXPECT_FALSE(find<QPushButton>("cmdUndo")->isEnabled());

    window->findChild<QAction *>("mnuRenameHistory")->trigger();
    auto *dialog = window->findChild<dlgHistory *>("dlgHistory");
    ASSERT_NE(dialog, nullptr);
    auto *batches = dialog->findChild<QTableWidget *>("lstBatches");
    ASSERT_EQ(batches->rowCount(), 1);
    EXPECT_EQ(batches->item(0, 1)->text(), "rename");
    EXPECT_EQ(batches->item(0, 3)->text(), "Prefix/Suffix");
    EXPECT_EQ(batches->item(0, 4)->text(), "2");
    EXPECT_EQ(batches->item(0, 5)->text(), "done");

    dialog->findChild<QPushButton *>("cmdUndoBatch")->click();
    EXPECT_TRUE(folder.exists("a.txt"));
    EXPECT_TRUE(folder.exists("b.txt"));
    EXPECT_FALSE(folder.exists("new_a.txt"));
    auto *results = dialog->findChild<QTableWidget *>("lstResults");
    EXPECT_EQ(columnOf(*results, 0), QStringList(2, "Undo (OK)"));
    EXPECT_EQ(batches->item(0, 5)->text(), "undone");
    EXPECT_FALSE(dialog->findChild<QPushButton *>("cmdUndoBatch")->isEnabled());
    EXPECT_EQ(window->statusText("Message"), "2 file(s) restored.");
    // Both lists, filled again, still reach across the dialog.
    for (QTableWidget *table : {batches, results}) {
        const QHeaderView *header = table->horizontalHeader();
        const int last = header->count() - 1;
        EXPECT_EQ(header->sectionViewportPosition(last) + header->sectionSize(last),
                  table->viewport()->width())
            << table->objectName().toStdString();
    }
    dialog->close();
}

// Undoing the last Apply from the history leaves the Undo button nothing to take back.
TEST_F(ShellTest, RenameHistoryUndoOfTheLastApplyGreysTheUndoButton)
{
    folder.writeFile("a.txt", "a");
    window->selectFolder(folder.path());
    window->clickTab(static_cast<int>(MethodTab::PrefixSuffix));
    field("txtPrefix")->setText("new_");
    click("cmdPreview");
    click("cmdApply");
    ASSERT_TRUE(find<QPushButton>("cmdUndo")->isEnabled());

    window->findChild<QAction *>("mnuRenameHistory")->trigger();
    auto *dialog = window->findChild<dlgHistory *>("dlgHistory");
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QPushButton *>("cmdUndoBatch")->click();
    dialog->close();
    ASSERT_TRUE(folder.exists("a.txt"));
    EXPECT_FALSE(find<QPushButton>("cmdUndo")->isEnabled());
}

// The folder's drive came back under another device number and nothing but the item's inode
// number tells it: the undo asks, naming the item; Cancel leaves it with the reason, the button
// renames it back.
TEST_F(ShellTest, RenameHistoryAsksBeforeItTakesAnItemOnlyItsInodeNumberTells)
{
    folder.writeFile("a.txt", "a");
    window->selectFolder(folder.path());
    window->clickTab(static_cast<int>(MethodTab::PrefixSuffix));
    field("txtPrefix")->setText("new_");
    click("cmdPreview");
    click("cmdApply");
    ASSERT_TRUE(folder.exists("new_a.txt"));
    const History::Listing listing = History::list(1);
    ASSERT_EQ(listing.batches.size(), 1u);
    QFile record(listing.batches[0].path);
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(record.readAll());
    record.close();
    // Another device number than the volume line's, and a size the file no longer has.
    const QRegularExpressionMatch device = QRegularExpression(R"("dev": (\d+))").match(text);
    ASSERT_TRUE(device.hasMatch());
    text.replace(device.captured(0),
                 QStringLiteral("\"dev\": %1").arg(device.captured(1).toLongLong() + 1000));
    text.replace(QRegularExpression(R"("size": \d+)"), "\"size\": 99");
    ASSERT_TRUE(record.open(QIODevice::WriteOnly | QIODevice::Truncate));
    record.write(text.toUtf8());
    record.close();

    window->findChild<QAction *>("mnuRenameHistory")->trigger();
    auto *dialog = window->findChild<dlgHistory *>("dlgHistory");
    ASSERT_NE(dialog, nullptr);
    auto *results = dialog->findChild<QTableWidget *>("lstResults");
    prompter.answerYes = false;
    dialog->findChild<QPushButton *>("cmdUndoBatch")->click();
    ASSERT_EQ(prompter.questions.size(), 1);
    EXPECT_TRUE(prompter.questions[0].startsWith(folder.filePath("new_a.txt") +
                                                 " has the inode number of an item of the batch"))
        << prompter.questions[0].toStdString();
    EXPECT_EQ(prompter.goOnButtons, QStringList{"&Rename Back"});
    EXPECT_TRUE(folder.exists("new_a.txt"));
    EXPECT_EQ(columnOf(*results, 0), QStringList{"Undo (Error)"});
    EXPECT_TRUE(results->item(0, 2)->text().endsWith("it may be the same item, and is left as "
                                                     "it is."));

    prompter.answerYes = true;
    dialog->findChild<QPushButton *>("cmdUndoBatch")->click();
    EXPECT_EQ(prompter.questions.size(), 2);
    EXPECT_TRUE(folder.exists("a.txt"));
    EXPECT_EQ(columnOf(*results, 0), QStringList{"Undo (OK)"});
    EXPECT_EQ(columnOf(*results, 2), QStringList{"Taken as the same item by its inode number."});
    dialog->close();
}

// A history undo of the listed folder's batch lists it again, so the grid shows the names that
// are there, at the row the user was on.
TEST_F(ShellTest, RenameHistoryUndoListsTheFolderAgain)
{
    folder.writeFile("a.txt", "a");
    folder.writeFile("b.txt", "b");
    window->selectFolder(folder.path());
    window->clickTab(static_cast<int>(MethodTab::PrefixSuffix));
    field("txtPrefix")->setText("new_");
    click("cmdPreview");
    click("cmdApply");
    ASSERT_TRUE(folder.exists("new_b.txt"));
    window->clickTab(static_cast<int>(MethodTab::PrefixSuffix));
    auto *view = window->gridView();
    view->setCurrentIndex(view->model()->index(1, FileGrid::FileName));
    ASSERT_EQ(view->currentIndex().row(), 1) << view->model()->rowCount();

    window->findChild<QAction *>("mnuRenameHistory")->trigger();
    auto *dialog = window->findChild<dlgHistory *>("dlgHistory");
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(view->currentIndex().row(), 1);
    dialog->findChild<QPushButton *>("cmdUndoBatch")->click();
    dialog->close();
    QStringList names = column(FileGrid::FileName);
    names.sort();
    EXPECT_EQ(names, (QStringList{"a.txt", "b.txt"}));
    EXPECT_EQ(column(FileGrid::NewFileName), QStringList(2, QString()));
    EXPECT_EQ(view->currentIndex().row(), 1);
}

// The Undo button's own undo is noted in the history, so the batch shows undone there.
TEST_F(ShellTest, TheUndoButtonsUndoIsRecordedInTheHistory)
{
    folder.writeFile("a.txt", "a");
    window->selectFolder(folder.path());
    window->clickTab(static_cast<int>(MethodTab::PrefixSuffix));
    field("txtPrefix")->setText("new_");
    click("cmdPreview");
    click("cmdApply");
    click("cmdUndo");
    ASSERT_TRUE(folder.exists("a.txt"));

    window->findChild<QAction *>("mnuRenameHistory")->trigger();
    auto *dialog = window->findChild<dlgHistory *>("dlgHistory");
    ASSERT_NE(dialog, nullptr);
    auto *batches = dialog->findChild<QTableWidget *>("lstBatches");
    ASSERT_EQ(batches->rowCount(), 1);
    EXPECT_EQ(batches->item(0, 5)->text(), "undone");
    EXPECT_FALSE(dialog->findChild<QPushButton *>("cmdUndoBatch")->isEnabled());
    dialog->close();
}

// A Set Tag batch belongs to the listed folder: the history shows that folder, and its undo lists
// the folder again, so the tag editor shows the tags that are back in the file.
TEST_F(ShellTest, RenameHistoryUndoOfASetTagShowsItsFolderAndListsItAgain)
{
    const QByteArray song = QByteArray("\xFF\xFB\x90\x64", 4) + QByteArray(1500, '\x33');
    folder.writeFile("songs/s.mp3", song);
    window->selectFolder(folder.filePath("songs"));
    window->clickTab(static_cast<int>(MethodTab::ID3Tag));
    window->gridView()->setCurrentIndex(window->grid().index(0, 0));
    field("txtTitle")->setText("New Title");
    click("cmdSetTag");
    ASSERT_NE(folder.readFile("songs/s.mp3"), song);

    window->findChild<QAction *>("mnuRenameHistory")->trigger();
    auto *dialog = window->findChild<dlgHistory *>("dlgHistory");
    ASSERT_NE(dialog, nullptr);
    auto *batches = dialog->findChild<QTableWidget *>("lstBatches");
    ASSERT_GE(batches->rowCount(), 1);
    EXPECT_EQ(batches->item(0, 1)->text(), "tags");
    EXPECT_EQ(batches->item(0, 2)->text(), folder.filePath("songs") + "/");
    dialog->findChild<QPushButton *>("cmdUndoBatch")->click();
    // Its tags were put back: no file was renamed.
    EXPECT_EQ(window->statusText("Message"), "1 file(s) restored successfully.");
    dialog->close();
    EXPECT_EQ(folder.readFile("songs/s.mp3"), song);
    EXPECT_EQ(window->grid().rows(), 1);
    EXPECT_EQ(field("txtTitle")->text().trimmed(), "");
}

// The history's undo works a slice at a time like Apply, so the status bar's progress moves
// during a large undo; an expired deadline gives each slice exactly one rename back.
TEST_F(ShellTest, AHistoryUndoRunsOneItemPerSliceWithItsProgress)
{
    for (const char *name : {"a.txt", "b.txt", "c.txt"})
        folder.writeFile(name, name);
    window->selectFolder(folder.path());
    window->clickTab(static_cast<int>(MethodTab::PrefixSuffix));
    field("txtPrefix")->setText("new_");
    click("cmdPreview");
    click("cmdApply");
    ASSERT_TRUE(folder.exists("new_c.txt"));

    const History::Listing listing = History::list(1);
    ASSERT_EQ(listing.batches.size(), 1u);
    HistoryUndoRun run(listing.batches[0].id);
    ASSERT_EQ(run.stepCount(), 3);
    for (int slice = 1; slice <= 3; ++slice) {
        EXPECT_FALSE(run.done());
        EXPECT_EQ(run.messageText(), "Undoing Rename Files...");
        run.run(QDeadlineTimer(0));
        EXPECT_EQ(run.stepsDone(), slice);
        int back = 0;
        for (const char *name : {"a.txt", "b.txt", "c.txt"})
            back += folder.exists(name) ? 1 : 0;
        EXPECT_EQ(back, slice);
    }
    EXPECT_TRUE(run.done());
    EXPECT_EQ(run.messageText(), "3 file(s) restored.");
    EXPECT_EQ(History::list(1).batches[0].state, "undone");
}

// The Date tab's shift names photos from the corrected clock, and the history undoes them.
TEST_F(ShellTest, AShiftedDateRenameIsUndoneFromTheHistory)
{
    folder.writeFile("IMG_1.jpg", corvane::test::jpegWithExifTime("2024:02:28 23:30:00"));
    folder.writeFile("IMG_2.jpg", corvane::test::jpegWithExifTime("2026:01:31 23:15:00"));
    window->selectFolder(folder.path());
    window->clickTab(static_cast<int>(MethodTab::Date));
    find<QComboBox>("cmbDateOf")->setCurrentText("Taken");
    for (const auto &[name, part] :
         {std::pair{"cmbDtPart1", "YYYY"}, std::pair{"cmbDtPart2", "MM"},
          std::pair{"cmbDtPart3", "DD"}, std::pair{"cmbTimeOfDay", "hhnn"}})
        find<QComboBox>(name)->setCurrentText(part);
    field("txtSep1")->setText("-");
    field("txtSep2")->setText("-");
    field("txtTimeSep")->setText("_");
    ASSERT_TRUE(field("txtDtShift")->isEnabled());
    field("txtDtShift")->setText("+1:00");
    click("cmdPreview");
    QStringList names = column(FileGrid::NewFileName);
    names.sort();
    EXPECT_EQ(names, (QStringList{"2024-02-29_0030.jpg", "2026-02-01_0015.jpg"}));
    click("cmdApply");
    EXPECT_TRUE(folder.exists("2024-02-29_0030.jpg"));
    EXPECT_TRUE(folder.exists("2026-02-01_0015.jpg"));

    window->findChild<QAction *>("mnuRenameHistory")->trigger();
    auto *dialog = window->findChild<dlgHistory *>("dlgHistory");
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QPushButton *>("cmdUndoBatch")->click();
    EXPECT_TRUE(folder.exists("IMG_1.jpg"));
    EXPECT_TRUE(folder.exists("IMG_2.jpg"));
    dialog->close();

    // A shift that is no shift is refused before the preview, with the field focused.
    if (find<QPushButton>("cmdPreview")->text() == refreshCaption())
        click("cmdPreview");
    field("txtDtShift")->setText("soon");
    prompter.messages.clear();
    click("cmdPreview");
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages.front().text.startsWith("The shift must be"));
    // A fixed date has no shift.
    find<QComboBox>("cmbDateOf")->setCurrentText("Fixed");
    EXPECT_FALSE(field("txtDtShift")->isEnabled());
}

// Ticked raw files take their sidecars and JPEG twins along: the status bar counts them, the
// row's tooltip names them, a companion whose new name is taken marks its file's row, and the
// history's undo brings every name back. The box is remembered in the settings file.
TEST_F(ShellTest, CompanionFilesFollowInThePreviewApplyAndHistoryUndo)
{
    for (const char *name :
         {"IMG_1.CR2", "IMG_1.xmp", "IMG_1.JPG", "IMG_2.CR2", "IMG_2.xmp", "Beach_2.xmp"})
        folder.writeFile(name, name);
    window->selectFolder(folder.path());
    FileGrid &grid = window->grid();
    grid.sortByColumn(FileGrid::FileName, Qt::AscendingOrder);
    for (int r = 1; r <= grid.rows(); ++r)
        grid.setCheck(r, grid.row(r).extension == "CR2" ? GridRow::Check::Checked
                                                        : GridRow::Check::Unchecked);
    window->clickTab(static_cast<int>(MethodTab::ReplaceRemove));
    field("txtReplaceThis")->setText("IMG");
    field("txtReplaceWith")->setText("Beach");
    find<QCheckBox>("chkCompanions")->setChecked(true);
    EXPECT_TRUE(QString::fromUtf8(folder.readFile("Settings.ini")).contains("Rename=1"));
    click("cmdPreview");
    EXPECT_EQ(window->statusText("Message"),
              "Done. 1 file(s) cannot be renamed as previewed. 3 companion file(s) follow.");
    const auto rowOf = [&](const QString &name) {
        for (int r = 1; r <= grid.rows(); ++r)
            if (grid.row(r).fileName == name)
                return r;
        return 0;
    };
    const QString tip1 =
        grid.index(rowOf("IMG_1.CR2") - 1, FileGrid::NewFileName).data(Qt::ToolTipRole).toString();
    EXPECT_TRUE(tip1.contains("IMG_1.JPG -> Beach_1.JPG")) << tip1.toStdString();
    EXPECT_TRUE(tip1.contains("IMG_1.xmp -> Beach_1.xmp")) << tip1.toStdString();
    const QString tip2 =
        grid.index(rowOf("IMG_2.CR2") - 1, FileGrid::NewFileName).data(Qt::ToolTipRole).toString();
    EXPECT_TRUE(tip2.startsWith("IMG_2.xmp -> Beach_2.xmp: ")) << tip2.toStdString();

    click("cmdApply");
    for (const char *name :
         {"Beach_1.CR2", "Beach_1.xmp", "Beach_1.JPG", "Beach_2.CR2", "IMG_2.xmp"})
        EXPECT_TRUE(folder.exists(name)) << name;
    EXPECT_EQ(folder.readFile("Beach_2.xmp"), "Beach_2.xmp");
    // The unticked rows of the companions show the names they now have.
    EXPECT_GT(rowOf("Beach_1.xmp"), 0);
    EXPECT_EQ(rowOf("IMG_1.xmp"), 0);

    window->findChild<QAction *>("mnuRenameHistory")->trigger();
    auto *dialog = window->findChild<dlgHistory *>("dlgHistory");
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QPushButton *>("cmdUndoBatch")->click();
    dialog->close();
    for (const char *name : {"IMG_1.CR2", "IMG_1.xmp", "IMG_1.JPG", "IMG_2.CR2", "IMG_2.xmp"})
        EXPECT_TRUE(folder.exists(name)) << name;
}

// The history's undo of an older batch whose items a later batch moved puts nothing back and
// says which batch to undo first.
TEST_F(ShellTest, AHistoryUndoInTheWrongOrderSaysNothingWasUndone)
{
    folder.writeFile("a.txt", "a");
    window->selectFolder(folder.path());
    window->clickTab(static_cast<int>(MethodTab::PrefixSuffix));
    for (const char *prefix : {"x_", "y_"}) {
        field("txtPrefix")->setText(prefix);
        click("cmdPreview"); // the second one lists the folder again first
        if (!find<QPushButton>("cmdApply")->isEnabled())
            click("cmdPreview");
        click("cmdApply");
    }
    ASSERT_TRUE(folder.exists("y_x_a.txt"));

    window->findChild<QAction *>("mnuRenameHistory")->trigger();
    auto *dialog = window->findChild<dlgHistory *>("dlgHistory");
    ASSERT_NE(dialog, nullptr);
    auto *batches = dialog->findChild<QTableWidget *>("lstBatches");
    ASSERT_EQ(batches->rowCount(), 2);
    const History::Listing listing = History::list(0);
    const QString later = listing.batches[0].header.time.toString("yyyy-MM-dd HH:mm");
    batches->selectRow(1);
    dialog->findChild<QPushButton *>("cmdUndoBatch")->click();
    EXPECT_TRUE(folder.exists("y_x_a.txt"));
    EXPECT_EQ(window->statusText("Message"),
              "Nothing was undone: 1 item is not where the batch left it. Undo the later batch " +
                  later + " first.");
    EXPECT_EQ(batches->item(1, 5)->text(), "done");
    // The list shows the batch the message names, to the second, with the id that tells two
    // batches of one second apart.
    EXPECT_TRUE(batches->item(0, 0)->text().startsWith(later))
        << batches->item(0, 0)->text().toStdString();
    EXPECT_EQ(batches->item(0, 0)->text().size(), later.size() + 3);
    EXPECT_EQ(batches->item(0, 6)->text(), listing.batches[0].id);
    EXPECT_EQ(batches->item(1, 6)->text(), listing.batches[1].id);
    // The item's description is read whole, however narrow its column.
    auto *results = dialog->findChild<QTableWidget *>("lstResults");
    ASSERT_EQ(results->rowCount(), 1);
    const QString description = results->item(0, 2)->text();
    ASSERT_FALSE(description.isEmpty());
    const int width = results->columnWidth(2);
    const QRect needed = results->fontMetrics().boundingRect(QRect(0, 0, width - 8, 10000),
                                                             Qt::TextWordWrap, description);
    EXPECT_GE(results->rowHeight(0), needed.height()) << description.toStdString();
    dialog->close();
}

// Renaming folders counts folders, and the undo of a batch of another folder names that folder,
// since its counts are not the listing's.
TEST_F(ShellTest, StatusTextsSayFoldersAndNameTheFolderOfABatchElsewhere)
{
    const QString here = folder.makeFolder("here");
    folder.writeFile("here/c1/x.txt", "x");
    folder.writeFile("here/c2/y.txt", "y");
    const QString elsewhere = folder.makeFolder("elsewhere");
    window->selectFolder(here);
    find<QRadioButton>("optSearchFolders")->click();
    click("cmdSearch");
    ASSERT_EQ(window->grid().rows(), 2);
    window->clickTab(static_cast<int>(MethodTab::PrefixSuffix));
    field("txtPrefix")->setText("new_");
    click("cmdPreview");
    click("cmdApply");
    ASSERT_TRUE(folder.exists("here/new_c1/x.txt"));
    EXPECT_EQ(window->statusText("Message"), "2 folder(s) renamed successfully.");
    click("cmdUndo");
    ASSERT_TRUE(folder.exists("here/c1/x.txt"));
    EXPECT_EQ(window->statusText("Message"), "2 folder(s) restored.");

    click("cmdPreview"); // lists the folder again
    click("cmdPreview");
    click("cmdApply");
    ASSERT_TRUE(folder.exists("here/new_c2"));
    window->selectFolder(elsewhere);
    window->findChild<QAction *>("mnuRenameHistory")->trigger();
    auto *dialog = window->findChild<dlgHistory *>("dlgHistory");
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QPushButton *>("cmdUndoBatch")->click();
    dialog->close();
    ASSERT_TRUE(folder.exists("here/c2/y.txt"));
    EXPECT_EQ(window->statusText("Message"),
              "In " + QDir::cleanPath(here) + ": 2 file(s) restored.");
}
