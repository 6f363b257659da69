#include "ChildWidget.h"
#include "ShellFixture.h"
#include "WindowState.h"

#include "dlgViewLog.h"

#include <QDropEvent>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QUrl>

using namespace corvane;
using namespace corvane::test;

namespace {

QString rowsText(const FileGrid &grid)
{
    QStringList rows;
    for (int r = 1; r <= grid.rows(); ++r)
        rows << grid.cellText(r, FileGrid::FileName) + (grid.isChecked(r) ? "+" : "-");
    return rows.join(' ');
}

QAction *action(QWidget *window, const char *name)
{
    return window->findChild<QAction *>(QLatin1String(name));
}

} // namespace

TEST_F(ShellTest, ArgumentsListAFolderOrTickTheGivenFiles)
{
    folder.writeFile("A/Track2.mp3");
    folder.writeFile("A/Track10.mp3");
    folder.writeFile("A/.hidden.mp3");
    folder.writeFile("B/x.txt");

    // A folder: listed, every row ticked, shown in the tree and the Address box.
    ASSERT_TRUE(window->openPaths({folder.filePath("A")}));
    window->grid().sortByColumn(FileGrid::FileName, Qt::AscendingOrder);
    EXPECT_EQ(rowsText(window->grid()), "Track2.mp3+ Track10.mp3+");
    EXPECT_EQ(field("txtAddress")->text(), folder.filePath("A/"));

    // Files of one folder: listed from it, only they ticked; a hidden one named on purpose
    // is listed too.
    ASSERT_TRUE(
        window->openPaths({folder.filePath("A/Track10.mp3"), folder.filePath("A/.hidden.mp3")}));
    window->grid().sortByColumn(FileGrid::FileName, Qt::AscendingOrder);
    EXPECT_EQ(rowsText(window->grid()), ".hidden.mp3+ Track2.mp3- Track10.mp3+");

    // Files of several folders: one row each, in the order given, each in its own folder; a
    // missing path is named in a message.
    ASSERT_TRUE(window->openPaths(
        {folder.filePath("B/x.txt"), folder.filePath("A/Track2.mp3"), folder.filePath("nope")}));
    EXPECT_EQ(rowsText(window->grid()), "x.txt+ Track2.mp3+");
    EXPECT_EQ(window->grid().row(1).location, folder.filePath("B"));
    EXPECT_EQ(window->statusText("Files"), "2 file(s) found");
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages[0].text,
              "Unable to open.\r\n\r\n" + folder.filePath("nope") + ": No such file or folder");

    // Those rows preview and rename where they lie.
    window->clickTab(static_cast<int>(MethodTab::PrefixSuffix));
    field("txtPrefix")->setText("n-");
    click("cmdPreview");
    click("cmdApply");
    EXPECT_TRUE(folder.exists("B/n-x.txt"));
    EXPECT_TRUE(folder.exists("A/n-Track2.mp3"));
}

TEST_F(ShellTest, ADropDoesWhatTheArgumentsDo)
{
    folder.writeFile("A/one.txt");
    folder.writeFile("A/two.txt");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(folder.filePath("A/two.txt"))});

    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    QCoreApplication::processEvents();
    window->grid().sortByColumn(FileGrid::FileName, Qt::AscendingOrder);
    EXPECT_EQ(rowsText(window->grid()), "one.txt- two.txt+");

    // Something that is not a local file is refused at the door.
    QMimeData web;
    web.setUrls({QUrl("https://example.org/a.txt")});
    QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &web, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &refused);
    EXPECT_FALSE(refused.isAccepted());
}

TEST_F(ShellTest, LayoutComesBackFromTheStateFile)
{
    const QString state = folder.filePath("state/corvane/window.ini");
    window->resize(900, 640);
    window->gridView()->setColumnWidth(FileGrid::Type, 211);
    window->splitter()->setSizes({180, 700});
    // The order the Preferences list gives the columns: "Type" first.
    window->gridView()->horizontalHeader()->moveSection(FileGrid::Type, 0);
    const QList<int> sizes = window->splitter()->sizes();
    ASSERT_TRUE(saveWindowState(*window, state));

    frmMain again(settings, folder.filePath("Settings.ini"), prompter);
    ASSERT_TRUE(restoreWindowState(again, state));
    EXPECT_EQ(again.size(), QSize(900, 640));
    EXPECT_EQ(again.gridView()->columnWidth(FileGrid::Type), 211);
    EXPECT_EQ(again.gridView()->horizontalHeader()->visualIndex(FileGrid::Type), 0);
    EXPECT_EQ(again.splitter()->sizes(), sizes);

    // A place on a screen that has gone (a second monitor unplugged): back onto this one.
    window->move(30000, 30000);
    ASSERT_TRUE(saveWindowState(*window, state));
    frmMain moved(settings, folder.filePath("Settings.ini"), prompter);
    ASSERT_TRUE(restoreWindowState(moved, state));
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().intersects(moved.geometry()))
        << moved.geometry().x() << "," << moved.geometry().y();

    // No file: nothing changes, and the first window keeps its fitted size.
    const QSize first = again.size();
    EXPECT_FALSE(restoreWindowState(again, folder.filePath("none.ini")));
    EXPECT_EQ(again.size(), first);
}

// Run by itself in a child process on a small screen at scale 2 (below), and also as it is on
// the test screen.
TEST_F(ShellTest, TheFirstWindowFitsTheAvailableArea)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(window->width(), area.width());
    EXPECT_LE(window->height(), area.height());
    EXPECT_LE(window->minimumWidth(), area.width());
    EXPECT_LE(window->minimumHeight(), area.height());
    EXPECT_TRUE(area.contains(window->geometry()))
        << window->geometry().x() << "," << window->geometry().y();
}

TEST(FirstWindow, FitsASmallScreenAtScaleTwo)
{
    TempFolder folder;
    // 1600x1000 pixels at scale 2: an area of 800x500 for the window.
    const QString config = folder.writeFile(
        "screens.json",
        R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1600, "height": 1000,
                         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
    environment.insert("QT_SCALE_FACTOR", "2");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=ShellTest.TheFirstWindowFitsTheAvailableArea"});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

TEST_F(ShellTest, ShellActionsThatCannotStartSayWhatToOpenByHand)
{
    prompter.shellActionsWork = false;
    folder.writeFile("a.txt");
    window->selectFolder(folder.path());
    window->gridView()->setCurrentIndex(window->grid().index(0, FileGrid::FileName));

    action(window.get(), "mnuHelpContents")->trigger();
    action(window.get(), "mnuOpen")->trigger();
    ASSERT_EQ(prompter.messages.size(), 2);
    // The test program has no user guide beside it: the message says which file is missing.
    EXPECT_TRUE(prompter.messages[0].text.startsWith("Unable to open the help file.\r\n\r\n"));
    // A failure is no information: it shows the warning icon.
    EXPECT_EQ(prompter.messages[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(prompter.messages[0].text.contains("help.html"))
        << prompter.messages[0].text.toStdString();
    EXPECT_EQ(prompter.messages[1].text,
              "Unable to open.\r\n\r\nNo program of this desktop opened it. Open it by hand:\r\n" +
                  folder.filePath("a.txt"));

    // When the desktop manages, nothing is said.
    prompter.shellActionsWork = true;
    action(window.get(), "mnuOpen")->trigger();
    EXPECT_EQ(prompter.messages.size(), 2);
}

TEST_F(ShellTest, AFailedRowSaysWhyAndTheLastLogCanBeReopened)
{
    settings.ShowRenameLog = 0;
    folder.writeFile("a.txt", "a");
    folder.writeFile("xa.txt", "taken");
    folder.writeFile("b.txt", "b");
    window->selectFolder(folder.path());
    window->grid().sortByColumn(FileGrid::FileName, Qt::AscendingOrder);
    window->grid().setCheck(3, GridRow::Check::Unchecked); // xa.txt
    QAction *viewLog = action(window.get(), "mnuViewLastLog");
    EXPECT_FALSE(viewLog->isEnabled());

    window->clickTab(static_cast<int>(MethodTab::PrefixSuffix));
    field("txtPrefix")->setText("x");
    click("cmdPreview");
    click("cmdApply");
    const QModelIndex failed = window->grid().index(0, FileGrid::NewFileName);
    EXPECT_EQ(failed.data().toString(), "Rename File (Error)");
    EXPECT_TRUE(failed.data(Qt::ToolTipRole).toString().contains("exists"))
        << failed.data(Qt::ToolTipRole).toString().toStdString();
    EXPECT_FALSE(window->grid().index(1, FileGrid::NewFileName).data(Qt::ToolTipRole).isValid());

    // Show Rename Log was off, yet the log is there to be read.
    ASSERT_TRUE(viewLog->isEnabled());
    QString shown;
    QTimer::singleShot(0, [&] {
        auto *log = window->findChild<dlgViewLog *>("dlgViewLog");
        ASSERT_NE(log, nullptr);
        shown = test::child<QPlainTextEdit>(*log, "txtLog")->toPlainText();
        log->accept();
    });
    viewLog->trigger();
    EXPECT_TRUE(shown.contains("= ERROR : ")) << shown.toStdString();

    // After an Undo, its own log.
    click("cmdUndo");
    EXPECT_TRUE(window->lastLog().contains("METHOD : Undo"));
    EXPECT_TRUE(window->lastLog().contains("Renamed [" + folder.filePath("xb.txt") + "] -> [" +
                                           folder.filePath("b.txt") + "] = OK"))
        << window->lastLog().toStdString();
    // A new preview clears the reason with the result.
    window->clickTab(static_cast<int>(MethodTab::PrefixSuffix));
    click("cmdPreview");
    EXPECT_FALSE(window->grid().index(0, FileGrid::NewFileName).data(Qt::ToolTipRole).isValid());
}

TEST_F(ShellTest, RowsAndCheckBoxesStayReadableOverABackgroundPicture)
{
    QImage dark(64, 64, QImage::Format_RGB32);
    dark.fill(Qt::black);
    const QString picture = folder.filePath("dark.png");
    ASSERT_TRUE(dark.save(picture));
    settings.BackPicture = picture;
    settings.BackColor = 0x00FFFFFF; // white
    window->gridView()->applyGridSettings(settings, true);
    addRows({"ticked.txt", "unticked.txt"});
    window->grid().setCheck(2, GridRow::Check::Unchecked);
    window->resize(900, 600);
    window->show();

    FileGridView *view = window->gridView();
    const QImage shot = view->viewport()->grab().toImage();
    auto boxCentre = [&](int row) {
        return view->visualRect(window->grid().index(row, FileGrid::Selected)).center();
    };
    // The picture shows through a veil of the back colour, light enough for the black text to
    // read on it, and the boxes are drawn in the grid's own colour.
    const int veiled =
        QColor(shot.pixel(view->visualRect(window->grid().index(1, FileGrid::Type)).center()))
            .lightness();
    EXPECT_GT(veiled, 150);
    EXPECT_LT(veiled, 250) << "the picture still shows";
    const QColor unticked = shot.pixel(boxCentre(1));
    EXPECT_GT(unticked.lightness(), 200) << unticked.name().toStdString();
    // A ticked box has its mark in it: dark pixels on a light box.
    const QRect box(boxCentre(0) - QPoint(4, 4), QSize(9, 9));
    int light = 0;
    int darkPixels = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            (QColor(shot.pixel(x, y)).lightness() > 200 ? light : darkPixels)++;
    }
    EXPECT_GT(light, 10);
    EXPECT_GT(darkPixels, 3);
}

TEST_F(ShellTest, TextColumnsSortInNaturalOrder)
{
    addRows({"Track10.mp3", "Zed.TXT", "track2.mp3", "a.txt", "Track1.mp3"});
    window->gridView()->sortByHeader(FileGrid::FileName);
    EXPECT_EQ(column(FileGrid::FileName),
              QStringList({"a.txt", "Track1.mp3", "track2.mp3", "Track10.mp3", "Zed.TXT"}));
    window->gridView()->sortByHeader(FileGrid::FileName);
    EXPECT_EQ(column(FileGrid::FileName).first(), "Zed.TXT");
}
