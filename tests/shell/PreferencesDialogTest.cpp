#include "ChildWidget.h"
#include "ColorSwatch.h"
#include "MediaFixtures.h"
#include "ShellFixture.h"
#include "discovery/ColumnSettings.h"
#include "dlgPreferences.h"
#include "settings/LoadSettings.h"
#include "settings/SettingsFormat.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

using namespace corvane;
using namespace corvane::test;

namespace {

// The "Visible" boxes from the top row down, "x" checked and "-" unchecked, and the names.
QString ticks(const dlgPreferences &dialog)
{
    QString result;
    const QAbstractItemModel *model = test::child<QTableView>(dialog, "vsColumnSettings")->model();
    for (int r = 0; r < model->rowCount(); ++r)
        result += model->index(r, 2).data(Qt::CheckStateRole).toInt() == Qt::Checked ? 'x' : '-';
    return result;
}
QStringList names(const dlgPreferences &dialog)
{
    QStringList result;
    const QAbstractItemModel *model = test::child<QTableView>(dialog, "vsColumnSettings")->model();
    for (int r = 0; r < model->rowCount(); ++r)
        result << model->index(r, 0).data().toString() + " " + model->index(r, 1).data().toString();
    return result;
}

bool isLineRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

} // namespace

class PreferencesTest : public ShellTest
{
protected:
    QString path() const { return folder.filePath("Settings.ini"); }
    std::unique_ptr<dlgPreferences> open()
    {
        return std::make_unique<dlgPreferences>(settings, path(), prompter, window->gridView(),
                                                window.get());
    }
    // Red pixels in the grid's cells, where only grid lines of the colour 255 can be red.
    int redPixels()
    {
        const QImage image = window->gridView()->viewport()->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += isLineRed(image.pixel(x, y)) ? 1 : 0;
        return count;
    }
};

TEST_F(PreferencesTest, LoadsTheSettingsAndOkStoresThemAsTheyWere)
{
    settings.BackPicture = folder.filePath("wall.jpg");
    settings.Style = 9;
    settings.ForeColor = 0x112233;
    settings.ForeColorSel = 255;
    settings.BackColor = 0xFFFFFF;
    settings.GridColor = systemColor(16);
    settings.Visibility = "0,1,1,1,1,1,1";
    settings.VisibilityFlags = settings.Visibility.split(',');
    settings.StartupFolder = folder.filePath("start");
    settings.ExportLocation = folder.filePath("export");
    settings.ShowRenameLog = 1;
    settings.PreviewAsYouType = 0;
    const ProgramSettings before = settings;

    auto dialog = open();
    EXPECT_EQ(dialog->windowTitle(), "Preferences");
    EXPECT_EQ(test::child<QLineEdit>(*dialog, "txtBackPicture")->text(), settings.BackPicture);
    EXPECT_EQ(test::child<QComboBox>(*dialog, "cmbGridStyles")->currentText(), "Inset Vertical");
    EXPECT_EQ(test::child<QComboBox>(*dialog, "cmbGridStyles")->count(), 11);
    EXPECT_TRUE(test::child<QCheckBox>(*dialog, "chkShowGrid")->isChecked());
    EXPECT_EQ(test::child<ColorSwatch>(*dialog, "shpGridForeColor")->value(), 0x112233);
    EXPECT_EQ(test::child<ColorSwatch>(*dialog, "shpGridForeColor")->shownColor(),
              QColor(0x33, 0x22, 0x11));
    EXPECT_EQ(test::child<ColorSwatch>(*dialog, "shpGridForeColorSel")->value(), 255);
    EXPECT_EQ(test::child<ColorSwatch>(*dialog, "shpGridBackColorSel")->value(), kSystemHighlight);
    EXPECT_EQ(test::child<ColorSwatch>(*dialog, "shpGridBackColorSel")->shownColor(),
              QApplication::palette().color(QPalette::Highlight));
    EXPECT_EQ(names(*dialog),
              QStringList({"1 File Name", "2 Selection", "3 New File Name", "4 Size", "5 Type",
                           "6 Modified", "7 Location", "8 Date Taken"}));
    EXPECT_EQ(ticks(*dialog), "-xxxxxx-");
    EXPECT_EQ(test::child<QLineEdit>(*dialog, "txtStartUpFolder")->text(), settings.StartupFolder);
    EXPECT_EQ(test::child<QLineEdit>(*dialog, "txtExportLocation")->text(),
              settings.ExportLocation);
    EXPECT_TRUE(test::child<QCheckBox>(*dialog, "chkShowRenameLog")->isChecked());
    EXPECT_FALSE(test::child<QCheckBox>(*dialog, "chkPreviewAsYouType")->isChecked());

    QTest::mouseClick(test::child<QPushButton>(*dialog, "cmdOK"), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_EQ(settings, before);
    const LoadedSettings reread = LoadSettings(path());
    ASSERT_TRUE(reread.status.ok());
    EXPECT_EQ(reread.settings, before);
    EXPECT_TRUE(window->gridView()->isColumnHidden(FileGrid::FileName));
}

TEST_F(PreferencesTest, SetDefaultShowsTheDefaultsAndCancelKeepsEverything)
{
    settings.Style = 13;
    settings.ShowHide = 0;
    settings.BackColor = 0xFFFFFF;
    settings.BackPicture = "/nowhere/wall.jpg";
    settings.Visibility = "1,1,0,0,1,1,1";
    settings.VisibilityFlags = settings.Visibility.split(',');
    settings.ExportLocation = "/somewhere";
    settings.ShowRenameLog = 1;
    settings.PreviewAsYouType = 0;
    const ProgramSettings before = settings;
    const GridLineLook lines = window->gridView()->gridDelegate()->look().lines;

    auto dialog = open();
    test::child<QPushButton>(*dialog, "cmdSetDefault")->click();
    const ProgramSettings defaults;
    EXPECT_EQ(test::child<QLineEdit>(*dialog, "txtBackPicture")->text(), "");
    EXPECT_EQ(test::child<QComboBox>(*dialog, "cmbGridStyles")->currentText(), "Flat");
    EXPECT_TRUE(test::child<QCheckBox>(*dialog, "chkShowGrid")->isChecked());
    EXPECT_TRUE(test::child<QComboBox>(*dialog, "cmbGridStyles")->isEnabled());
    EXPECT_EQ(test::child<ColorSwatch>(*dialog, "shpGridColor")->value(), kSystemButtonFace);
    EXPECT_EQ(test::child<ColorSwatch>(*dialog, "shpGridForeColor")->value(), kSystemWindowText);
    EXPECT_EQ(test::child<ColorSwatch>(*dialog, "shpGridForeColorSel")->value(),
              kSystemHighlightText);
    EXPECT_EQ(test::child<ColorSwatch>(*dialog, "shpGridBackColor")->value(), kSystemWindow);
    EXPECT_EQ(test::child<ColorSwatch>(*dialog, "shpGridBackColorSel")->value(), kSystemHighlight);
    EXPECT_EQ(test::child<QLineEdit>(*dialog, "txtStartUpFolder")->text(), defaults.StartupFolder);
    EXPECT_EQ(test::child<QLineEdit>(*dialog, "txtExportLocation")->text(),
              defaults.ExportLocation);
    EXPECT_FALSE(test::child<QCheckBox>(*dialog, "chkShowRenameLog")->isChecked());
    EXPECT_TRUE(test::child<QCheckBox>(*dialog, "chkPreviewAsYouType")->isChecked());
    EXPECT_EQ(ticks(*dialog), "xxxxxxx-");

    test::child<QPushButton>(*dialog, "cmdCancel")->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(settings, before);
    EXPECT_FALSE(QFile::exists(path()));
    EXPECT_EQ(window->gridView()->gridDelegate()->look().lines, lines);
}

TEST_F(PreferencesTest, WithoutGridLinesTheStyleIsKeptAndTheGridDrawsNone)
{
    settings.GridColor = 255; // pure red, which nothing else in the grid uses
    settings.BackColor = 0xFFFFFF;
    settings.BackColorSel = 0xFFFFFF;
    window->gridView()->applyGridSettings(settings, true);
    addRows({"a.txt", "b.txt", "c.txt"});
    showActive();
    EXPECT_GT(redPixels(), 100);

    auto dialog = open();
    test::child<QComboBox>(*dialog, "cmbGridStyles")
        ->setCurrentIndex(
            test::child<QComboBox>(*dialog, "cmbGridStyles")->findText("Raised Horizontal"));
    test::child<QCheckBox>(*dialog, "chkShowGrid")->click();
    EXPECT_FALSE(test::child<QComboBox>(*dialog, "cmbGridStyles")->isEnabled());
    EXPECT_FALSE(test::child<QPushButton>(*dialog, "cmdGridColor")->isEnabled());
    EXPECT_TRUE(test::child<QPushButton>(*dialog, "cmdGridForeColor")->isEnabled());
    test::child<QPushButton>(*dialog, "cmdOK")->click();

    const QByteArray text = folder.readFile("Settings.ini");
    EXPECT_TRUE(text.contains("\nStyle=6\n")) << text.constData();
    EXPECT_TRUE(text.contains("\nShow/Hide=0\n")) << text.constData();
    EXPECT_EQ(settings.Style, 6);
    EXPECT_EQ(settings.ShowHide, 0);
    EXPECT_EQ(window->gridView()->gridDelegate()->look().lines, GridLineLook());
    EXPECT_EQ(redPixels(), 0);

    // Opening again shows the kept style, offered only once the lines are switched on.
    auto again = open();
    EXPECT_EQ(test::child<QComboBox>(*again, "cmbGridStyles")->currentText(), "Raised Horizontal");
    EXPECT_FALSE(test::child<QCheckBox>(*again, "chkShowGrid")->isChecked());
    EXPECT_FALSE(test::child<QComboBox>(*again, "cmbGridStyles")->isEnabled());
    test::child<QCheckBox>(*again, "chkShowGrid")->click();
    EXPECT_TRUE(test::child<QComboBox>(*again, "cmbGridStyles")->isEnabled());
    EXPECT_TRUE(test::child<QPushButton>(*again, "cmdGridColor")->isEnabled());
}

TEST_F(PreferencesTest, AnUntickedColumnIsHiddenAtOnce)
{
    auto dialog = open();
    showActive();
    QTableView *list = test::child<QTableView>(*dialog, "vsColumnSettings");
    // A click on the "Visible" cell of the "Location" row.
    const QModelIndex location = list->model()->index(6, 2);
    list->scrollTo(location);
    dialog->show();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(location).center());
    EXPECT_EQ(ticks(*dialog), "xxxxxx--");
    test::child<QPushButton>(*dialog, "cmdOK")->click();
    EXPECT_TRUE(window->gridView()->isColumnHidden(FileGrid::Location));
    EXPECT_FALSE(window->gridView()->isColumnHidden(FileGrid::Modified));
    EXPECT_TRUE(folder.readFile("Settings.ini").contains("\nVisibility=1,1,1,1,1,1,0\n"));
}

TEST_F(PreferencesTest, DateTakenIsOfferedHiddenAndShowsAndSortsByCaptureTime)
{
    // A burst of two photos in one second, named against their listing order, an earlier
    // photo, and a file without a capture time.
    folder.writeFile("pics/b.jpg", jpegWithExifTime("2026:12:05 14:03:59"));
    folder.writeFile("pics/a.jpg", jpegWithExifTime("2026:12:05 14:03:59"));
    folder.writeFile("pics/c.jpg", jpegWithExifTime("2025:01:02 08:00:00"));
    folder.writeFile("pics/d.txt", "no metadata");
    addRows({"b.jpg", "d.txt", "a.jpg", "c.jpg"}, QFileInfo(folder.filePath("pics/a.jpg")).path());
    FileGridView *view = window->gridView();
    const FileGrid &grid = window->grid();
    // Hidden by default, and nothing is read for a hidden column.
    EXPECT_TRUE(view->isColumnHidden(FileGrid::Taken));
    EXPECT_FALSE(view->readingCaptureTimes());
    EXPECT_EQ(grid.row(1).takenState, GridRow::Taken::Unread);

    auto dialog = open();
    QTableView *list = test::child<QTableView>(*dialog, "vsColumnSettings");
    EXPECT_EQ(names(*dialog).last(), "8 Date Taken");
    list->setCurrentIndex(list->model()->index(7, 2));
    QTest::keyClick(list, Qt::Key_Space);
    test::child<QPushButton>(*dialog, "cmdOK")->click();
    EXPECT_EQ(settings.Visibility, "1,1,1,1,1,1,1,0,0,1");
    EXPECT_FALSE(view->isColumnHidden(FileGrid::Taken));
    EXPECT_TRUE(view->isColumnHidden(FileGrid::Extension));
    EXPECT_TRUE(view->readingCaptureTimes());

    // A click on the header while the times are read sorts once they are all known.
    view->sortByHeader(FileGrid::Taken);
    EXPECT_EQ(column(FileGrid::FileName), QStringList({"b.jpg", "d.txt", "a.jpg", "c.jpg"}));
    int slices = 0;
    while (view->readingCaptureTimes() && ++slices < 100)
        view->readCaptureTimeSlice();
    EXPECT_FALSE(view->readingCaptureTimes());
    EXPECT_EQ(column(FileGrid::FileName), QStringList({"c.jpg", "a.jpg", "b.jpg", "d.txt"}));
    EXPECT_EQ(column(FileGrid::Taken), QStringList({"02-Jan-2025 08:00 AM", "05-Dec-2026 02:03 PM",
                                                    "05-Dec-2026 02:03 PM", ""}));
    view->sortByHeader(FileGrid::Taken);
    EXPECT_EQ(column(FileGrid::FileName), QStringList({"a.jpg", "b.jpg", "c.jpg", "d.txt"}));
    EXPECT_EQ(grid.headerData(FileGrid::Taken, Qt::Horizontal).toString(), "Date Taken");
}

TEST_F(PreferencesTest, ColumnListCommandsAndKeys)
{
    auto dialog = open();
    dialog->show();
    QTableView *list = test::child<QTableView>(*dialog, "vsColumnSettings");
    list->setFocus();
    test::child<QPushButton>(*dialog, "cmdInvertSelection")->click();
    EXPECT_EQ(ticks(*dialog), "-------x");
    test::child<QPushButton>(*dialog, "cmdSelectAll")->click();
    EXPECT_EQ(ticks(*dialog), "xxxxxxxx");
    test::child<QPushButton>(*dialog, "cmdDeselectAll")->click();
    EXPECT_EQ(ticks(*dialog), "--------");

    // Space toggles the current row's box from any column.
    list->setCurrentIndex(list->model()->index(1, 1));
    QTest::keyClick(list, Qt::Key_Space);
    list->setCurrentIndex(list->model()->index(3, 2));
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(ticks(*dialog), "-x-x----");
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(ticks(*dialog), "-x------");

    // The current row moves with its box and the numbers are rewritten from the top.
    list->setCurrentIndex(list->model()->index(1, 1));
    test::child<QPushButton>(*dialog, "cmdDown")->click();
    test::child<QPushButton>(*dialog, "cmdDown")->click();
    EXPECT_EQ(list->currentIndex().row(), 3);
    EXPECT_EQ(names(*dialog),
              QStringList({"1 File Name", "2 New File Name", "3 Size", "4 Selection", "5 Type",
                           "6 Modified", "7 Location", "8 Date Taken"}));
    EXPECT_EQ(ticks(*dialog), "---x----");
    list->setCurrentIndex(list->model()->index(0, 1));
    test::child<QPushButton>(*dialog, "cmdUp")->click();
    EXPECT_EQ(list->currentIndex().row(), 0);
    list->setCurrentIndex(list->model()->index(7, 1));
    test::child<QPushButton>(*dialog, "cmdDown")->click();
    EXPECT_EQ(list->currentIndex().row(), 7);
    EXPECT_EQ(names(*dialog).first(), "1 File Name");
    EXPECT_EQ(names(*dialog).last(), "8 Date Taken");
}

TEST_F(PreferencesTest, AReorderedListReordersTheGridAndHidesTheRightColumns)
{
    auto dialog = open();
    QTableView *list = test::child<QTableView>(*dialog, "vsColumnSettings");
    list->setCurrentIndex(list->model()->index(6, 1));
    for (int i = 0; i < 6; ++i)
        test::child<QPushButton>(*dialog, "cmdUp")->click();
    ASSERT_EQ(names(*dialog).first(), "1 Location");
    // "Size" is now the fifth row.
    list->setCurrentIndex(list->model()->index(4, 2));
    QTest::keyClick(list, Qt::Key_Space);
    test::child<QPushButton>(*dialog, "cmdOK")->click();

    EXPECT_EQ(settings.Visibility, "1,1,1,0,1,1,1");
    FileGridView *view = window->gridView();
    EXPECT_TRUE(view->isColumnHidden(FileGrid::Size));
    EXPECT_FALSE(view->isColumnHidden(FileGrid::FileName));
    EXPECT_EQ(view->horizontalHeader()->visualIndex(FileGrid::Location), 0);
    EXPECT_EQ(view->horizontalHeader()->visualIndex(FileGrid::FileName), 1);
    // The listed columns, "Date Taken" the last of them, stand before the two never shown.
    EXPECT_EQ(view->horizontalHeader()->visualIndex(FileGrid::Taken), kListedColumns - 1);
    EXPECT_EQ(view->horizontalHeader()->visualIndex(FileGrid::Extension), kListedColumns);

    auto again = open();
    EXPECT_EQ(names(*again).mid(0, 2), QStringList({"1 Location", "2 File Name"}));
    EXPECT_EQ(ticks(*again), "xxxx-xx-");
}

TEST_F(PreferencesTest, ColourButtons)
{
    QColorDialog::setCustomColor(3, QColor(1, 2, 3));
    auto dialog = open();
    for (int i = 0; i < dlgPreferences::kCustomColors; ++i)
        EXPECT_EQ(QColorDialog::customColor(i), QColor(0, 0, 0)) << i;

    const std::pair<QPushButton *, ColorSwatch *> buttons[] = {
        {test::child<QPushButton>(*dialog, "cmdGridForeColor"),
         test::child<ColorSwatch>(*dialog, "shpGridForeColor")},
        {test::child<QPushButton>(*dialog, "cmdGridBackColor"),
         test::child<ColorSwatch>(*dialog, "shpGridBackColor")},
        {test::child<QPushButton>(*dialog, "cmdGridForeColorSel"),
         test::child<ColorSwatch>(*dialog, "shpGridForeColorSel")},
        {test::child<QPushButton>(*dialog, "cmdGridBackColorSel"),
         test::child<ColorSwatch>(*dialog, "shpGridBackColorSel")},
        {test::child<QPushButton>(*dialog, "cmdGridColor"),
         test::child<ColorSwatch>(*dialog, "shpGridColor")},
    };
    ColorValue value = 0x102030;
    for (const auto &[button, swatch] : buttons) {
        const ColorValue before = swatch->value();
        prompter.colorAnswer = QColor();
        button->click();
        EXPECT_EQ(swatch->value(), before) << button->objectName().toStdString();
        prompter.colorAnswer = QColor(0x30, 0x20, 0x10);
        button->click();
        EXPECT_EQ(swatch->value(), value);
        // Black is a colour like any other.
        prompter.colorAnswer = QColor(0, 0, 0);
        button->click();
        EXPECT_EQ(swatch->value(), 0);
    }
    test::child<QPushButton>(*dialog, "cmdOK")->click();
    EXPECT_EQ(settings.GridColor, 0);
    EXPECT_TRUE(folder.readFile("Settings.ini").contains("\nForeColor=0\n"));
}

TEST_F(PreferencesTest, PictureAndFolderButtons)
{
    auto dialog = open();
    test::child<QLineEdit>(*dialog, "txtBackPicture")->setText("/old.jpg");
    prompter.fileName = "";
    test::child<QPushButton>(*dialog, "cmdBackGround")->click();
    EXPECT_EQ(test::child<QLineEdit>(*dialog, "txtBackPicture")->text(), "/old.jpg");
    prompter.fileName = "/pictures/new.bmp";
    test::child<QPushButton>(*dialog, "cmdBackGround")->click();
    EXPECT_EQ(test::child<QLineEdit>(*dialog, "txtBackPicture")->text(), "/pictures/new.bmp");

    for (QLineEdit *box : {test::child<QLineEdit>(*dialog, "txtStartUpFolder"),
                           test::child<QLineEdit>(*dialog, "txtExportLocation")}) {
        QPushButton *button = box == test::child<QLineEdit>(*dialog, "txtStartUpFolder")
                                  ? test::child<QPushButton>(*dialog, "cmdStartupFolder")
                                  : test::child<QPushButton>(*dialog, "cmdExportLocation");
        box->setText("/kept");
        prompter.fileName = "";
        prompter.dialogTitles.clear();
        button->click();
        EXPECT_EQ(box->text(), "/kept");
        EXPECT_EQ(prompter.dialogTitles, QStringList({"Select Startup Folder"}));
        prompter.fileName = "/chosen/folder";
        button->click();
        EXPECT_EQ(box->text(), "/chosen/folder");
        // A path the settings file could not read back whole is not taken.
        prompter.fileName = "/" + QString(600, 'x');
        button->click();
        EXPECT_EQ(box->text(), "/chosen/folder");
        ASSERT_EQ(prompter.messages.size(), 1);
        prompter.messages.clear();
        EXPECT_EQ(box->maxLength(), settingskeys::StartupFolder.readLimit);
    }
}

TEST_F(PreferencesTest, BackgroundPictureIsShownOrIgnored)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::green);
    const QString good = folder.filePath("wall.png");
    ASSERT_TRUE(picture.save(good));
    const QString bad = folder.writeFile("notes.jpg", "not a picture");
    FileGridView *view = window->gridView();
    const auto texture = [view] { return view->palette().brush(QPalette::Base).texture(); };

    auto dialog = open();
    test::child<QLineEdit>(*dialog, "txtBackPicture")->setText(good);
    test::child<QPushButton>(*dialog, "cmdOK")->click();
    EXPECT_FALSE(texture().isNull());

    for (const QString &picturePath : {bad, folder.filePath("missing.jpg"), QString()}) {
        auto again = open();
        test::child<QLineEdit>(*again, "txtBackPicture")->setText(picturePath);
        prompter.colorAnswer = QColor(0, 0, 255);
        test::child<QPushButton>(*again, "cmdGridBackColor")->click();
        test::child<QPushButton>(*again, "cmdOK")->click();
        EXPECT_TRUE(texture().isNull()) << picturePath.toStdString();
        // The rest is applied and stored all the same.
        EXPECT_EQ(view->palette().color(QPalette::Base), QColor(0, 0, 255));
        EXPECT_EQ(LoadSettings(path()).settings.BackPicture, picturePath);
        EXPECT_TRUE(prompter.messages.isEmpty());
    }
}

TEST_F(PreferencesTest, AFailedWriteIsReportedAndTheValuesStillApply)
{
    const QString blocked = folder.writeFile("plain") + "/Settings.ini";
    dlgPreferences dialog(settings, blocked, prompter, window->gridView());
    test::child<QCheckBox>(dialog, "chkShowGrid")->click();
    test::child<QPushButton>(dialog, "cmdOK")->click();
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].text.startsWith("Unable to save settings.\r\n\r\n"))
        << prompter.messages[0].text.toStdString();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(settings.ShowHide, 0);
    EXPECT_EQ(window->gridView()->gridDelegate()->look().lines, GridLineLook());
}

TEST_F(PreferencesTest, OpensFromTheMenuAsAModalDialog)
{
    showActive();
    QAction *item = window->findChild<QAction *>("mnuPreferences");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Preferences...");
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<dlgPreferences *>(QApplication::activeModalWidget());
        seen = dialog != nullptr;
        if (dialog)
            dialog->reject();
    });
    item->trigger();
    EXPECT_TRUE(seen);
}

// The companion extensions are edited here: kept as a clean list, a bad one refused at the field.
TEST_F(PreferencesTest, CompanionExtensionsAreEditedAndChecked)
{
    auto dialog = open();
    QLineEdit *field = test::child<QLineEdit>(*dialog, "txtCompanionExtensions");
    EXPECT_EQ(field->text(), "xmp,thm,aae,pp3,dop,on1,jpg,jpeg");
    field->setText("xmp/raw");
    test::child<QPushButton>(*dialog, "cmdOK")->click();
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(dialog->isVisible() || dialog->result() != QDialog::Accepted);
    EXPECT_EQ(settings.CompanionExtensions, "xmp,thm,aae,pp3,dop,on1,jpg,jpeg");

    field->setText(" .XMP ; dop ");
    test::child<QPushButton>(*dialog, "cmdOK")->click();
    EXPECT_EQ(settings.CompanionExtensions, "xmp,dop");
    EXPECT_EQ(LoadSettings(path()).settings.CompanionExtensions, "xmp,dop");
}
