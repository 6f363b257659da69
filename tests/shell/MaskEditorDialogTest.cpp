#include "ChildWidget.h"
#include "ShellFixture.h"

#include "RuleTextEdit.h"
#include "dlgMaskEditor.h"
#include "tags/MaskEditor.h"

#include <QCheckBox>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace corvane;
using namespace corvane::test;

TEST(MaskEditorDialogTest, ButtonsAppendTokensAndTheFilterDropsInvalidCharacters)
{
    MaskEditor state;
    state.open("<ID3V1!Artist>");
    dlgMaskEditor dialog(state);
    EXPECT_EQ(dialog.windowTitle(), "ID3 Mask Editor");
    EXPECT_EQ(test::child<QPlainTextEdit>(dialog, "txtPreview")->toPlainText(), "<ID3V1!Artist>");
    EXPECT_TRUE(test::child<QRadioButton>(dialog, "optID3V1")->isChecked());
    EXPECT_FALSE(test::child<QCheckBox>(dialog, "chkSaperator")->isChecked());
    EXPECT_FALSE(test::child<QLineEdit>(dialog, "txtSaperator")->isEnabled());

    test::child<QCheckBox>(dialog, "chkSaperator")->click();
    EXPECT_TRUE(test::child<QLineEdit>(dialog, "txtSaperator")->isEnabled());
    QTest::keyClicks(test::child<QLineEdit>(dialog, "txtSaperator"), " |- ");
    EXPECT_EQ(test::child<QLineEdit>(dialog, "txtSaperator")->text(), " - ");
    // The caret at the start does not matter: tokens go to the end.
    test::child<QPlainTextEdit>(dialog, "txtPreview")->moveCursor(QTextCursor::Start);
    test::child<QPushButton>(dialog, "cmdID3Tag(0)")->click();
    EXPECT_EQ(test::child<QPlainTextEdit>(dialog, "txtPreview")->toPlainText(),
              "<ID3V1!Artist> - <ID3V1!Title>");
    test::child<QRadioButton>(dialog, "optID3V2")->click();
    test::child<QPushButton>(dialog, "cmdID3Tag(5)")->click();
    EXPECT_EQ(test::child<QPlainTextEdit>(dialog, "txtPreview")->toPlainText(),
              "<ID3V1!Artist> - <ID3V1!Title> - <ID3V2!Comment>");

    test::child<QPushButton>(dialog, "cmdClear")->click();
    EXPECT_EQ(test::child<QPlainTextEdit>(dialog, "txtPreview")->toPlainText(), "");
    test::child<QPushButton>(dialog, "cmdID3Tag(4)")->click();
    EXPECT_EQ(test::child<QPlainTextEdit>(dialog, "txtPreview")->toPlainText(), "<ID3V2!Year>")
        << "no separator at the start";

    QTest::keyClicks(test::child<QPlainTextEdit>(dialog, "txtPreview"), "a<b>:c\"d");
    EXPECT_EQ(test::child<QPlainTextEdit>(dialog, "txtPreview")->toPlainText(), "<ID3V2!Year>abcd");
    QApplication::clipboard()->setText("e/f*g?h");
    test::child<QPlainTextEdit>(dialog, "txtPreview")->paste();
    EXPECT_EQ(test::child<QPlainTextEdit>(dialog, "txtPreview")->toPlainText(),
              "<ID3V2!Year>abcdefgh");

    test::child<QCheckBox>(dialog, "chkSaperator")->click();
    EXPECT_EQ(test::child<QLineEdit>(dialog, "txtSaperator")->text(), "");
    EXPECT_FALSE(test::child<QLineEdit>(dialog, "txtSaperator")->isEnabled());
}

TEST_F(ShellTest, MaskEditorCopiesTheMaskBackOnlyAfterOk)
{
    auto *mask = find<QPlainTextEdit>("txtMaskPreview");
    mask->setPlainText("<ID3V1!Artist>");
    // Runs the open dialog as the user would, then closes it the given way.
    const auto withDialog = [](std::function<void(dlgMaskEditor &)> steps) {
        QTimer::singleShot(0, [steps] {
            auto *dialog = qobject_cast<dlgMaskEditor *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            steps(*dialog);
        });
    };

    withDialog([](dlgMaskEditor &d) {
        test::child<QCheckBox>(d, "chkSaperator")->click();
        test::child<QLineEdit>(d, "txtSaperator")->setText("_");
        test::child<QPushButton>(d, "cmdID3Tag(1)")->click();
        test::child<QPushButton>(d, "cmdOK")->click();
    });
    click("cmdMaskEditor");
    EXPECT_EQ(mask->toPlainText(), "<ID3V1!Artist>_<ID3V1!Album>");

    // The separator carries over; the close box and Cancel leave the mask as it was.
    mask->setPlainText("<ID3V2!Title>");
    withDialog([](dlgMaskEditor &d) {
        EXPECT_EQ(test::child<QPlainTextEdit>(d, "txtPreview")->toPlainText(), "<ID3V2!Title>");
        EXPECT_TRUE(test::child<QCheckBox>(d, "chkSaperator")->isChecked());
        EXPECT_EQ(test::child<QLineEdit>(d, "txtSaperator")->text(), "_");
        test::child<QPushButton>(d, "cmdID3Tag(2)")->click();
        d.close();
    });
    click("cmdMaskEditor");
    EXPECT_EQ(mask->toPlainText(), "<ID3V2!Title>");

    withDialog([](dlgMaskEditor &d) {
        test::child<QPushButton>(d, "cmdID3Tag(2)")->click();
        test::child<QPushButton>(d, "cmdCancel")->click();
    });
    click("cmdMaskEditor");
    EXPECT_EQ(mask->toPlainText(), "<ID3V2!Title>");
}
