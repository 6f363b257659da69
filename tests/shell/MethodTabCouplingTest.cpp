#include "ShellFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

using namespace corvane;
using namespace corvane::test;

namespace {

const QColor kGrey(0xE0, 0xE0, 0xE0);

class MethodTabCouplingTest : public ShellTest
{
protected:
    bool greyed(const char *name) const
    {
        return field(name)->palette().color(QPalette::Base) == kGrey;
    }
};

TEST_F(MethodTabCouplingTest, InsertAndDeleteGreyTheFieldsTheyDoNotUse)
{
    field("txtDelFromChar")->clear();
    find<QRadioButton>("optDelete")->click();
    EXPECT_EQ(field("txtDelFromChar")->text(), "1");
    EXPECT_TRUE(greyed("txtInsText"));
    EXPECT_TRUE(greyed("txtInsCharPos"));
    EXPECT_FALSE(greyed("txtDelFromChar"));
    EXPECT_FALSE(greyed("txtDelNoOfChars"));

    field("txtInsCharPos")->clear();
    find<QRadioButton>("optInsert")->click();
    EXPECT_EQ(field("txtInsCharPos")->text(), "1");
    EXPECT_TRUE(find<QWidget>("fmeInsert")->isEnabled());
    EXPECT_FALSE(find<QWidget>("fmeDelete")->isEnabled());
    EXPECT_FALSE(greyed("txtInsText"));
    EXPECT_TRUE(greyed("txtDelFromChar"));
    EXPECT_TRUE(greyed("txtDelNoOfChars"));
}

TEST_F(MethodTabCouplingTest, ReplaceOptionsAndAllOccuranceGreyAndRestoreTheirFields)
{
    find<QRadioButton>("optRemove")->click();
    EXPECT_TRUE(greyed("txtReplaceWith"));
    find<QRadioButton>("optReplace")->click();
    EXPECT_TRUE(field("txtReplaceWith")->isEnabled());
    EXPECT_FALSE(greyed("txtReplaceWith"));

    auto *all = find<QCheckBox>("chkAllOccurance");
    field("txtOccuranceCount")->setText("3");
    all->setChecked(true);
    EXPECT_EQ(field("txtOccuranceCount")->text(), "");
    EXPECT_TRUE(greyed("txtStartOnOccurance"));
    EXPECT_TRUE(greyed("txtOccuranceCount"));
    EXPECT_FALSE(find<QWidget>("udStartOnOccurance")->isEnabled());
    EXPECT_FALSE(find<QWidget>("udOccuranceCount")->isEnabled());

    all->setChecked(false);
    for (const char *name : {"txtStartOnOccurance", "txtOccuranceCount"}) {
        EXPECT_TRUE(field(name)->isEnabled()) << name;
        EXPECT_FALSE(greyed(name)) << name;
    }
    EXPECT_TRUE(find<QWidget>("udStartOnOccurance")->isEnabled());
    EXPECT_TRUE(find<QWidget>("udOccuranceCount")->isEnabled());
}

TEST_F(MethodTabCouplingTest, DateStepLimitAndDirectionLabelsFollowTheirControls)
{
    auto *period = find<QComboBox>("cmbPeriod");
    auto *step = find<UpDownControl>("udDtIncrementby");
    for (const auto &[text, maximum] :
         {std::pair{"Month", 12}, std::pair{"Year", 9999}, std::pair{"Day", 31}}) {
        period->setCurrentText(text);
        EXPECT_EQ(step->maximum(), maximum) << text;
    }

    find<QRadioButton>("optDtDecrement")->click();
    EXPECT_EQ(find<QLabel>("lblDtIncrementBy")->text(), "Decrement By");
    find<QRadioButton>("optDtIncrement")->click();
    EXPECT_EQ(find<QLabel>("lblDtIncrementBy")->text(), "Increment By");

    find<QRadioButton>("optDecrement")->click();
    EXPECT_EQ(find<QLabel>("lblIncrementDecrement")->text(), "Decrement By");
}

} // namespace

// A pattern needs the characters a plain find text refuses; typed keys show what the field takes.
TEST_F(MethodTabCouplingTest, ARegularExpressionFindTakesPatternCharactersAndPreviewsGroups)
{
    window->clickTab(static_cast<int>(MethodTab::ReplaceRemove));
    QTest::keyClicks(field("txtReplaceThis"), "a\\d?");
    EXPECT_EQ(field("txtReplaceThis")->text(), "ad");

    field("txtReplaceThis")->clear();
    find<QCheckBox>("chkRegularExpression")->setChecked(true);
    QTest::keyClicks(field("txtReplaceThis"), "IMG_(\\d+)");
    EXPECT_EQ(field("txtReplaceThis")->text(), "IMG_(\\d+)");
    QTest::keyClicks(field("txtReplaceWith"), "x$1");
    addRows({"IMG_0801.jpg", "notes.txt"});
    click("cmdPreview");
    EXPECT_EQ(column(FileGrid::NewFileName), QStringList({"x0801.jpg", "notes.txt"}));

    // Reset takes the box back off, as every field of the tab.
    click("cmdReset");
    EXPECT_FALSE(find<QCheckBox>("chkRegularExpression")->isChecked());
    QTest::keyClicks(field("txtReplaceThis"), "?");
    EXPECT_EQ(field("txtReplaceThis")->text(), "");
}
