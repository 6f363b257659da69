#include "ShellFixture.h"

#include "engine/InputRules.h"

#include <QRadioButton>

using namespace corvane;
using namespace corvane::test;

TEST(InputRules, KeyTests)
{
    for (QChar c : QString("|\\?><:/*\""))
        EXPECT_TRUE(IsInvalidFileNameChar(c)) << QString(c).toStdString();
    for (QChar c : QString("aZ09 ._-'()[]"))
        EXPECT_FALSE(IsInvalidFileNameChar(c)) << QString(c).toStdString();
    EXPECT_TRUE(IsNumericKey(QChar('7')));
    EXPECT_TRUE(IsNumericKey(QChar(8)));
    EXPECT_TRUE(IsNumericKey(QChar(13)));
    EXPECT_FALSE(IsNumericKey(QChar('a')));
    EXPECT_FALSE(IsNumericKey(QChar(0x0663))); // an Arabic-Indic digit is not an ASCII digit
}

TEST_F(ShellTest, NameFieldsDiscardTheNineInvalidCharacters)
{
    for (const char *name :
         {"txtPadding", "txtInsText", "txtReplaceThis", "txtReplaceWith", "txtPrefix", "txtSuffix",
          "txtSep1", "txtSep2", "txtDtPrefix", "txtDtSuffix"}) {
        QLineEdit *f = field(name);
        f->parentWidget()->setEnabled(true);
        QTest::keyClicks(f, "a|b\\c?d>e<f:g/h*i\"j");
        EXPECT_EQ(f->text(), "abcdefghij") << name;
        // Pasted text loses the same characters and keeps the rest.
        f->clear();
        f->insert("x/y:z");
        EXPECT_EQ(f->text(), "xyz") << name;
    }
}

TEST_F(ShellTest, CountFieldsAcceptDigitsOnly)
{
    find<QWidget>("fmeDelete")->setEnabled(true);
    for (const char *name : {"txtIncrement", "txtInsCharPos", "txtDelFromChar", "txtDelNoOfChars",
                             "txtDtIncrementBy", "txtSteps", "txtStartStepsFrom", "txtStartWith"}) {
        QLineEdit *f = field(name);
        f->selectAll();
        QTest::keyClicks(f, "1a-2 ");
        EXPECT_EQ(f->text(), "12") << name;
    }
}

TEST_F(ShellTest, PositionFieldsStayBelow257)
{
    QLineEdit *position = field("txtInsCharPos");
    position->clear();
    QTest::keyClicks(position, "257");
    EXPECT_EQ(position->text(), "25");
    position->clear();
    QTest::keyClicks(position, "2569");
    EXPECT_EQ(position->text(), "256");
    // A digit typed in front counts too: 25 cannot become 325.
    position->setText("25");
    position->home(false);
    QTest::keyClicks(position, "3");
    EXPECT_EQ(position->text(), "25");
}

TEST_F(ShellTest, AlphabeticStartTakesLettersAndLowersThem)
{
    find<QRadioButton>("optAlphabetic")->click();
    QLineEdit *start = field("txtStartWith");
    start->clear();
    QTest::keyClicks(start, "AbC1-z");
    EXPECT_EQ(start->text(), "abcz");

    QLineEdit *step = field("txtIncrement");
    step->clear();
    QTest::keyClicks(step, "27");
    EXPECT_EQ(step->text(), "2");
    step->clear();
    QTest::keyClicks(step, "26");
    EXPECT_EQ(step->text(), "26");

    find<QRadioButton>("optNumeric")->click();
    start->clear();
    QTest::keyClicks(start, "ab12");
    EXPECT_EQ(start->text(), "12");
}

TEST_F(ShellTest, PaddingMaskLimitsNewInputButKeepsLongerText)
{
    QLineEdit *start = field("txtStartWith");
    start->setText("12345");
    field("txtPadding")->setText("000");
    // Nothing is cut before the preview validates it.
    EXPECT_EQ(start->text(), "12345");
    start->clear();
    QTest::keyClicks(start, "98765");
    EXPECT_EQ(start->text(), "987");
    field("txtPadding")->clear();
    QTest::keyClicks(start, "65");
    EXPECT_EQ(start->text(), "98765");
}
