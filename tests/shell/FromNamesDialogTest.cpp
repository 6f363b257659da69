#include "ChildWidget.h"
#include "ShellFixture.h"

#include "TempFolder.h"
#include "discovery/FileGrid.h"
#include "dlgFromNames.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

using namespace corvane;
using namespace corvane::test;

// The dialog shows what each checked MP3 row's name gives before anything is written, and names
// the rows whose names do not match.
TEST(FromNamesDialogTest, ThePreviewTableShowsEachNamesFieldsAndTheMismatches)
{
    FileGrid grid;
    for (const auto &[name, checked] : {std::pair{"01 - Intro.mp3", true},
                                        {"bonus.mp3", true},
                                        {"02 - Two.mp3", false},
                                        {"notes.txt", true},
                                        {"10 - End.mp3", true}}) {
        GridRow row;
        row.fileName = name;
        row.extension = QString(name).section('.', -1);
        row.location = "/music";
        row.check = checked ? GridRow::Check::Checked : GridRow::Check::Unchecked;
        grid.appendRow(row);
    }
    dlgFromNames dialog(grid);
    auto *mask = test::child<QLineEdit>(dialog, "txtMask");
    auto *table = test::child<QTableWidget>(dialog, "tblPreview");
    mask->clear();
    EXPECT_FALSE(test::child<QPushButton>(dialog, "cmdOK")->isEnabled());
    EXPECT_FALSE(test::child<QLabel>(dialog, "lblProblem")->text().isEmpty());

    test::child<QPushButton>(dialog, "cmdID3Tag(6)")->click(); // Track
    mask->insert(" - ");
    test::child<QPushButton>(dialog, "cmdID3Tag(0)")->click(); // Title
    EXPECT_EQ(mask->text(), "<ID3!Track> - <ID3!Title>");
    ASSERT_EQ(table->rowCount(), 3);
    ASSERT_EQ(table->columnCount(), 3);
    EXPECT_EQ(table->item(0, 1)->text(), "1");
    EXPECT_EQ(table->item(0, 2)->text(), "Intro");
    EXPECT_EQ(table->item(1, 1)->text(), "The name does not match the mask.");
    EXPECT_EQ(table->item(2, 2)->text(), "End");
    EXPECT_TRUE(test::child<QPushButton>(dialog, "cmdOK")->isEnabled());

    ASSERT_EQ(dialog.rowFields().size(), 5u);
    EXPECT_EQ(dialog.rowFields()[0]->track, "1");
    EXPECT_FALSE(dialog.rowFields()[1]) << "no match";
    EXPECT_FALSE(dialog.rowFields()[2]) << "not checked";
    EXPECT_FALSE(dialog.rowFields()[3]) << "not an MP3 file";
    EXPECT_EQ(dialog.rowFields()[4]->title, "End");
    EXPECT_EQ(dialog.target(), TagTarget::ID3v2);
    test::child<QRadioButton>(dialog, "optID3Both")->click();
    EXPECT_EQ(dialog.target(), TagTarget::Both);
    EXPECT_EQ(dialog.fieldNames(), (QStringList{"Track", "Title"}));
}
