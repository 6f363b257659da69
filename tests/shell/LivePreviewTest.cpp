#include "ShellFixture.h"

#include <QPushButton>

using namespace corvane;
using namespace corvane::test;

namespace {

class LivePreviewTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        folder.writeFile("a.txt", "a");
        folder.writeFile("b.txt", "b");
        window->selectFolder(folder.path());
        window->grid().sortByColumn(FileGrid::FileName, Qt::AscendingOrder);
        // The preview waits for no clock: it starts at the next round of the event loop.
        window->setLivePreviewDelayMs(0);
    }

    // A few rounds of the event loop, counted, never timed.
    static void rounds()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    bool applyEnabled() const { return find<QPushButton>("cmdApply")->isEnabled(); }
};

TEST_F(LivePreviewTest, TypingIntoAFieldIsFollowedByTheNewNamesWithoutAPreviewClick)
{
    window->clickTab(static_cast<int>(MethodTab::PrefixSuffix));
    rounds();
    QTest::keyClicks(field("txtPrefix"), "x-");
    rounds();
    EXPECT_EQ(column(FileGrid::NewFileName), (QStringList{"x-a.txt", "x-b.txt"}));
    EXPECT_EQ(window->statusText("Message"), "Done.");
    EXPECT_TRUE(applyEnabled());

    // The next key leaves the standing preview stale until its own one has run.
    QTest::keyClick(field("txtPrefix"), Qt::Key_Y);
    EXPECT_FALSE(applyEnabled());
    rounds();
    EXPECT_EQ(column(FileGrid::NewFileName), (QStringList{"x-ya.txt", "x-yb.txt"}));
    EXPECT_TRUE(applyEnabled());

    // A tick follows as well: the unticked row has no new name.
    window->grid().setData(window->grid().index(1, FileGrid::Selected), Qt::Unchecked,
                           Qt::CheckStateRole);
    rounds();
    EXPECT_EQ(column(FileGrid::NewFileName), (QStringList{"x-ya.txt", ""}));

    click("cmdApply");
    EXPECT_TRUE(folder.exists("x-ya.txt"));
    EXPECT_TRUE(folder.exists("b.txt"));
    // After Apply the button relists first; typing previews nothing and Undo stays.
    QTest::keyClick(field("txtPrefix"), Qt::Key_Z);
    rounds();
    EXPECT_EQ(find<QPushButton>("cmdPreview")->text(), "Re&fresh");
    EXPECT_TRUE(find<QPushButton>("cmdUndo")->isEnabled());
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(LivePreviewTest, ARefusedFieldIsMarkedWhileTypingAndOnlyThePreviewButtonShowsABox)
{
    window->clickTab(static_cast<int>(MethodTab::ReplaceRemove));
    QLineEdit *replaceThis = field("txtReplaceThis");
    const QString toolTip = replaceThis->toolTip();
    QTest::keyClicks(replaceThis, "a");
    rounds();
    EXPECT_TRUE(replaceThis->styleSheet().isEmpty());
    QTest::keyClick(replaceThis, Qt::Key_Backspace);
    rounds();
    const QString refusal = "Replace this text must be entered.";
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_EQ(window->statusText("Message"), refusal);
    EXPECT_EQ(replaceThis->toolTip(), refusal);
    EXPECT_TRUE(replaceThis->styleSheet().contains("border"));
    EXPECT_FALSE(applyEnabled());

    // Typed right again, the field looks and reads as before.
    QTest::keyClicks(replaceThis, "a");
    rounds();
    EXPECT_TRUE(replaceThis->styleSheet().isEmpty());
    EXPECT_EQ(replaceThis->toolTip(), toolTip);
    EXPECT_TRUE(window->statusText("Message").startsWith("Done."));
    EXPECT_TRUE(applyEnabled());

    // The button keeps its message box.
    replaceThis->clear();
    click("cmdPreview");
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages.first().text, refusal);
    rounds();
    EXPECT_EQ(prompter.messages.size(), 1);
}

TEST_F(LivePreviewTest, TurnedOffInThePreferencesTheButtonAlonePreviews)
{
    settings.PreviewAsYouType = 0;
    window->clickTab(static_cast<int>(MethodTab::PrefixSuffix));
    QTest::keyClicks(field("txtPrefix"), "x-");
    rounds();
    EXPECT_EQ(column(FileGrid::NewFileName), (QStringList{"", ""}));
    click("cmdPreview");
    EXPECT_EQ(column(FileGrid::NewFileName), (QStringList{"x-a.txt", "x-b.txt"}));
    EXPECT_TRUE(applyEnabled());
    // An edit still leaves the preview stale.
    QTest::keyClick(field("txtPrefix"), Qt::Key_Y);
    EXPECT_FALSE(applyEnabled());
}

} // namespace
