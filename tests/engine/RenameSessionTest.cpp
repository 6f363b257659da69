#include "GridBuilder.h"
#include "engine/MethodTable.h"

#include "engine/MethodDispatch.h"
#include "engine/ParameterValidation.h"
#include "engine/RenameSession.h"

#include <gtest/gtest.h>

using namespace corvane;
using namespace corvane::test;

namespace {

const QStringList kDoneStatus{"", "Generating Preview...", "Done."};
const QStringList kFailedStatus{"", "Generating Preview..."};

class RenameSessionTest : public ::testing::Test
{
protected:
    RenameSession session;
    ProgramSettings settings;
    MethodParameters parameters = defaultMethodParameters(settings);

    PreviewOutcome preview(FileGrid &grid) { return session.preview(grid, parameters, settings); }

    // A grid whose "New File Name" column shows what an earlier Apply left.
    static void markColumn(FileGrid &grid)
    {
        for (int r = 1; r <= grid.rows(); ++r) {
            grid.setCellText(r, FileGrid::NewFileName, "Rename File (Error)");
            grid.setCellColor(r, FileGrid::NewFileName, kColorRed);
        }
    }

    static QStringList column(const FileGrid &grid)
    {
        QStringList texts;
        for (int r = 1; r <= grid.rows(); ++r)
            texts << grid.cellText(r, FileGrid::NewFileName);
        return texts;
    }

    // Apply and Undo have run once, then the folder was listed again: Undo is enabled.
    void reachUndoable(FileGrid &grid)
    {
        ASSERT_TRUE(preview(grid).previewed);
        session.markApplied();
        session.listedAgain();
        ASSERT_TRUE(session.cmdUndoEnabled());
    }
};

} // namespace

TEST_F(RenameSessionTest, StartsWithNothingToApplyOrUndo)
{
    EXPECT_EQ(session.cmdPreviewCaption(), "&Preview");
    EXPECT_FALSE(session.cmdApplyEnabled());
    EXPECT_FALSE(session.cmdUndoEnabled());
    EXPECT_EQ(session.RenameRecords().Count(), 0);
}

TEST_F(RenameSessionTest, HeaderOnlyGridPreviewsNothing)
{
    FileGrid grid;
    const PreviewOutcome outcome = preview(grid);
    EXPECT_TRUE(outcome.previewed);
    EXPECT_FALSE(outcome.relist);
    EXPECT_FALSE(outcome.message);
    EXPECT_EQ(outcome.statusTexts, kDoneStatus);
    EXPECT_EQ(session.RenameRecords().Count(), 0);
    EXPECT_FALSE(session.cmdApplyEnabled());
}

TEST_F(RenameSessionTest, NoCheckedRowClearsTheWholeColumn)
{
    const auto grid = makeGrid({{"a.txt", false}, {"b.txt", false}});
    reachUndoable(*grid);
    markColumn(*grid);

    const PreviewOutcome outcome = preview(*grid);
    EXPECT_TRUE(outcome.previewed);
    EXPECT_EQ(outcome.statusTexts, kDoneStatus);
    EXPECT_EQ(column(*grid), QStringList({"", ""}));
    EXPECT_EQ(grid->cellColor(1, FileGrid::NewFileName), settings.ForeColor);
    EXPECT_EQ(grid->cellColor(2, FileGrid::NewFileName), settings.ForeColor);
    EXPECT_EQ(session.RenameRecords().Count(), 0);
    EXPECT_FALSE(session.cmdApplyEnabled());
    EXPECT_FALSE(session.cmdUndoEnabled());
}

TEST_F(RenameSessionTest, PreviewWritesTheNewNamesOfCheckedRows)
{
    const auto grid =
        makeGrid({{"a.txt", false}, {"b.txt"}, {"c.txt", false}, {"d.txt", false}, {"e.jpg"}});
    markColumn(*grid);
    parameters.alphaNumeric.txtStartWith = "";

    const PreviewOutcome outcome = preview(*grid);
    EXPECT_TRUE(outcome.previewed);
    EXPECT_EQ(outcome.statusTexts, kDoneStatus);
    ASSERT_EQ(session.RenameRecords().Count(), 2);
    EXPECT_EQ(session.RenameRecords().Item(1).RowLocation, 2);
    EXPECT_EQ(session.RenameRecords().Item(2).RowLocation, 5);
    // An empty start field starts at 1, not at the lowest value 0.
    EXPECT_EQ(column(*grid), QStringList({"", "1.txt", "", "", "2.jpg"}));
    EXPECT_TRUE(session.cmdApplyEnabled());
    EXPECT_FALSE(session.cmdUndoEnabled());
    EXPECT_TRUE(session.applyAllowed(*grid));
}

TEST_F(RenameSessionTest, UnchangedAndDuplicateNamesStillGetRecords)
{
    // Row 1 keeps its own name; the mask "0" cuts 10 and 11 both to "1".
    const auto grid = makeGrid({{"9.txt"}, {"b.txt"}, {"c.txt"}});
    parameters.alphaNumeric.txtPadding = "0";
    parameters.alphaNumeric.txtStartWith = "9";
    ASSERT_TRUE(preview(*grid).previewed);
    EXPECT_EQ(session.RenameRecords().Count(), 3);
    EXPECT_EQ(column(*grid), QStringList({"9.txt", "1.txt", "1.txt"}));
    EXPECT_TRUE(session.cmdApplyEnabled());
}

TEST_F(RenameSessionTest, AChangedGridCannotBeApplied)
{
    const auto grid = makeGrid({{"b.txt"}, {"a.txt"}});
    ASSERT_TRUE(preview(*grid).previewed);
    ASSERT_TRUE(session.applyAllowed(*grid));

    // Cell texts written by a preview do not count as a change; a sort does.
    session.gridChanged(*grid);
    EXPECT_TRUE(session.cmdApplyEnabled());
    grid->sortByColumn(FileGrid::FileName, Qt::AscendingOrder);
    EXPECT_FALSE(session.applyAllowed(*grid));
    session.gridChanged(*grid);
    EXPECT_FALSE(session.cmdApplyEnabled());
}

TEST_F(RenameSessionTest, AMethodFailingAtItsThirdRowDisablesApplyAndUndo)
{
    const auto grid = makeNumberedGrid(4);
    reachUndoable(*grid);
    markColumn(*grid);

    parameters.alphaNumeric.txtStartWith = "79228162514264337593543950334";
    const PreviewOutcome outcome = preview(*grid);
    EXPECT_FALSE(outcome.previewed);
    EXPECT_EQ(outcome.statusTexts, kFailedStatus);
    ASSERT_TRUE(outcome.message);
    EXPECT_EQ(outcome.message->icon, MessageIcon::Critical);
    EXPECT_EQ(outcome.message->text, "Unable to generate new file name.\r\n\r\nOverflow");
    EXPECT_EQ(session.MethodErrorText(), outcome.message->text);
    // The two records made before the failure stay, but nothing shows or applies them.
    EXPECT_EQ(session.RenameRecords().Count(), 2);
    EXPECT_EQ(column(*grid), QStringList({"", "", "", ""}));
    EXPECT_FALSE(session.cmdApplyEnabled());
    EXPECT_FALSE(session.cmdUndoEnabled());
}

TEST_F(RenameSessionTest, ConversionFailuresAreReportedLikeMethodFailures)
{
    struct Case
    {
        const char *name;
        void (*set)(MethodParameters &);
        const char *description;
    };
    const Case cases[] = {
        {"empty date step",
         [](MethodParameters &p) {
             p.selectedTab = MethodTab::Date;
             p.date.txtDtIncrementBy = "";
         },
         "Type mismatch"},
        {"fraction as numeric start",
         [](MethodParameters &p) { p.alphaNumeric.txtStartWith = "2.5"; }, "Type mismatch"},
        {"alphabetic step beyond 16 bits",
         [](MethodParameters &p) {
             p.alphaNumeric.optAlphabetic = true;
             p.alphaNumeric.txtIncrement = "99999";
         },
         "Overflow"},
        {"insert position beyond 16 bits",
         [](MethodParameters &p) {
             p.selectedTab = MethodTab::InsertDelete;
             p.insertDelete.txtInsText = "x";
             p.insertDelete.txtInsCharPos = "40000";
         },
         "Overflow"},
        {"delete count",
         [](MethodParameters &p) {
             p.selectedTab = MethodTab::InsertDelete;
             p.insertDelete.optDelete = true;
             p.insertDelete.txtDelNoOfChars = "many";
         },
         "Type mismatch"},
        {"occurrence count",
         [](MethodParameters &p) {
             p.selectedTab = MethodTab::ReplaceRemove;
             p.replaceRemove.txtReplaceThis = "a";
             p.replaceRemove.txtOccuranceCount = "-";
         },
         "Type mismatch"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RenameSession fresh;
        const auto grid = makeNumberedGrid(2);
        MethodParameters p = defaultMethodParameters(settings);
        ASSERT_TRUE(fresh.preview(*grid, p, settings).previewed);
        c.set(p);
        const PreviewOutcome outcome = fresh.preview(*grid, p, settings);
        ASSERT_TRUE(outcome.message);
        EXPECT_EQ(outcome.message->icon, MessageIcon::Critical);
        EXPECT_EQ(outcome.message->text,
                  QString("Unable to generate new file name.\r\n\r\n") + c.description);
        EXPECT_EQ(outcome.statusTexts, kFailedStatus);
        // No method ran: the earlier records are still there, but may not be applied.
        EXPECT_EQ(fresh.RenameRecords().Count(), 2);
        EXPECT_FALSE(fresh.cmdApplyEnabled());
    }
}

TEST_F(RenameSessionTest, AMethodsOwnRefusalIsShown)
{
    const auto grid = makeNumberedGrid(2);
    parameters.alphaNumeric.optAlphabetic = true;
    parameters.alphaNumeric.txtIncrement = "27";
    const PreviewOutcome outcome = preview(*grid);
    ASSERT_TRUE(outcome.message);
    EXPECT_EQ(outcome.message->text, "Unable to generate new file name.\r\n\r\n"
                                     "The step of an alphabetic sequence must not be larger "
                                     "than 26.");
}

TEST_F(RenameSessionTest, RefreshRelistsInsteadOfPreviewing)
{
    const auto grid = makeNumberedGrid(2);
    ASSERT_TRUE(preview(*grid).previewed);
    session.markApplied();
    EXPECT_EQ(session.cmdPreviewCaption(), "Re&fresh");
    EXPECT_FALSE(session.cmdApplyEnabled());
    EXPECT_TRUE(session.cmdUndoEnabled());
    markColumn(*grid);
    parameters.alphaNumeric.txtStartWith = "5";

    const PreviewOutcome outcome = preview(*grid);
    EXPECT_TRUE(outcome.relist);
    EXPECT_FALSE(outcome.previewed);
    EXPECT_TRUE(outcome.statusTexts.isEmpty());
    EXPECT_FALSE(outcome.message);
    EXPECT_EQ(column(*grid), QStringList({"Rename File (Error)", "Rename File (Error)"}));
    EXPECT_EQ(session.RenameRecords().Item(1).NewFile, "0.txt");

    session.listedAgain();
    EXPECT_EQ(session.cmdPreviewCaption(), "&Preview");
    EXPECT_TRUE(session.cmdUndoEnabled());
    const PreviewOutcome next = preview(*grid);
    EXPECT_TRUE(next.previewed);
    EXPECT_EQ(column(*grid), QStringList({"5.txt", "6.txt"}));
    EXPECT_FALSE(session.cmdUndoEnabled());
}

TEST_F(RenameSessionTest, ValidationRefusalChangesNothing)
{
    const auto grid = makeNumberedGrid(2);
    ASSERT_TRUE(preview(*grid).previewed);
    markColumn(*grid);
    parameters.selectedTab = MethodTab::InsertDelete;

    const PreviewOutcome outcome = preview(*grid);
    ASSERT_TRUE(outcome.message);
    EXPECT_EQ(outcome.message->text, "Insert String must be entered.");
    EXPECT_EQ(outcome.message->icon, MessageIcon::Information);
    EXPECT_EQ(outcome.focusField, "txtInsCharPos");
    EXPECT_TRUE(outcome.statusTexts.isEmpty());
    EXPECT_EQ(column(*grid), QStringList({"Rename File (Error)", "Rename File (Error)"}));
    EXPECT_TRUE(session.cmdApplyEnabled());
    EXPECT_EQ(session.RenameRecords().Count(), 2);
}

TEST_F(RenameSessionTest, TheMaskCutsStartAndStepBeforeThePreview)
{
    const auto grid = makeGrid({{"a"}, {"b"}, {"c"}});
    parameters.alphaNumeric.txtPadding = "000";
    parameters.alphaNumeric.txtStartWith = "12345";
    parameters.alphaNumeric.txtIncrement = "1000";
    const PreviewOutcome outcome = preview(*grid);
    EXPECT_TRUE(outcome.previewed);
    EXPECT_EQ(outcome.corrections, QStringList({"txtStartWith", "txtIncrement"}));
    EXPECT_EQ(parameters.alphaNumeric.txtStartWith, "123");
    EXPECT_EQ(parameters.alphaNumeric.txtIncrement, "100");
    EXPECT_EQ(column(*grid), QStringList({"123", "223", "323"}));
}

TEST(ValidateMethodParametersTest, ChecksOnlyTheSelectedTab)
{
    struct Case
    {
        const char *name;
        void (*set)(MethodParameters &);
        const char *message; // nullptr: accepted
        const char *focus;
    };
    const Case cases[] = {
        {"insert without text",
         [](MethodParameters &p) { p.selectedTab = MethodTab::InsertDelete; },
         "Insert String must be entered.", "txtInsCharPos"},
        {"insert of a blank",
         [](MethodParameters &p) {
             p.selectedTab = MethodTab::InsertDelete;
             p.insertDelete.txtInsText = " ";
         },
         nullptr, ""},
        {"delete ignores the insert text",
         [](MethodParameters &p) {
             p.selectedTab = MethodTab::InsertDelete;
             p.insertDelete.optDelete = true;
         },
         nullptr, ""},
        {"replace without text",
         [](MethodParameters &p) { p.selectedTab = MethodTab::ReplaceRemove; },
         "Replace this text must be entered.", "txtReplaceThis"},
        {"remove without text",
         [](MethodParameters &p) {
             p.selectedTab = MethodTab::ReplaceRemove;
             p.replaceRemove.optRemove = true;
         },
         "Replace this text must be entered.", "txtReplaceThis"},
        {"blank extension",
         [](MethodParameters &p) {
             p.selectedTab = MethodTab::General;
             p.general.chkAddChangeExtension = true;
             p.general.txtAddChangeExtension = "  ";
         },
         "Extension must be entered.", "txtAddChangeExtension"},
        {"extension not asked for", [](MethodParameters &p) { p.selectedTab = MethodTab::General; },
         nullptr, ""},
        {"date", [](MethodParameters &p) { p.selectedTab = MethodTab::Date; }, nullptr, ""},
        {"prefix", [](MethodParameters &p) { p.selectedTab = MethodTab::PrefixSuffix; }, nullptr,
         ""},
        {"mask", [](MethodParameters &p) { p.selectedTab = MethodTab::ID3Tag; }, nullptr, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MethodParameters p = defaultMethodParameters(ProgramSettings{});
        c.set(p);
        const ValidationResult result = ValidateMethodParameters(p);
        EXPECT_EQ(result.status.ok(), c.message == nullptr);
        EXPECT_EQ(result.status.error(), c.message ? c.message : "");
        EXPECT_EQ(result.focusField, c.focus);
        EXPECT_TRUE(result.corrections.isEmpty());
    }
}

TEST(ValidateMethodParametersTest, CutsOnlyFieldsLongerThanTheMask)
{
    MethodParameters p = defaultMethodParameters(ProgramSettings{});
    p.alphaNumeric.txtPadding = "00";
    p.alphaNumeric.txtStartWith = "5";
    p.alphaNumeric.txtIncrement = "123";
    const ValidationResult result = ValidateMethodParameters(p);
    EXPECT_TRUE(result.status.ok());
    EXPECT_EQ(result.corrections, QStringList({"txtIncrement"}));
    EXPECT_EQ(p.alphaNumeric.txtStartWith, "5");
    EXPECT_EQ(p.alphaNumeric.txtIncrement, "12");

    // No mask, no limit.
    p.alphaNumeric.txtPadding.clear();
    p.alphaNumeric.txtStartWith = "123456";
    EXPECT_TRUE(ValidateMethodParameters(p).corrections.isEmpty());
}

TEST(RenameSessionStateTest, TransitionsAroundPreviewApplyAndUndo)
{
    RenameSession session;
    ProgramSettings settings;
    MethodParameters parameters = defaultMethodParameters(settings);
    const auto grid = makeNumberedGrid(1);

    session.folderSelected("/home/me/pictures");
    EXPECT_EQ(session.CurrentFolder(), "/home/me/pictures/");
    session.setCurrentFolder("/");
    EXPECT_EQ(session.CurrentFolder(), "/");

    ASSERT_TRUE(session.preview(*grid, parameters, settings).previewed);
    session.tabClicked();
    EXPECT_FALSE(session.cmdApplyEnabled());

    ASSERT_TRUE(session.preview(*grid, parameters, settings).previewed);
    session.markApplied();
    session.markUndone();
    EXPECT_FALSE(session.cmdUndoEnabled());
    EXPECT_EQ(session.cmdPreviewCaption(), "Re&fresh");
    session.markApplied();
    // A search keeps Undo; the rows are listed anew, so the next press previews.
    session.listed();
    EXPECT_TRUE(session.cmdUndoEnabled());
    EXPECT_EQ(session.cmdPreviewCaption(), "&Preview");

    session.markApplied();
    session.tabClicked();
    EXPECT_FALSE(session.cmdUndoEnabled());
    session.markApplied();
    session.folderSelected("/tmp");
    EXPECT_FALSE(session.cmdApplyEnabled());
    EXPECT_FALSE(session.cmdUndoEnabled());
}

TEST(MethodDispatchTest, EachTabGetsItsFieldsWithTheirDefaults)
{
    struct Case
    {
        const char *name;
        void (*set)(MethodParameters &);
        QStringList names; // of the rows abcabc.txt and b
    };
    const Case cases[] = {
        {"insert at the default position",
         [](MethodParameters &p) {
             p.selectedTab = MethodTab::InsertDelete;
             p.insertDelete.txtInsText = "X";
             p.insertDelete.txtInsCharPos = "";
         },
         {"Xabcabc.txt", "Xb"}},
        {"insert at a trimmed position",
         [](MethodParameters &p) {
             p.selectedTab = MethodTab::InsertDelete;
             p.insertDelete.txtInsText = "X";
             p.insertDelete.txtInsCharPos = " 3 ";
         },
         {"abXcabc.txt", "bX"}},
        {"delete to the end by default",
         [](MethodParameters &p) {
             p.selectedTab = MethodTab::InsertDelete;
             p.insertDelete.optDelete = true;
             p.insertDelete.txtDelFromChar = "3";
         },
         {"ab.txt", "b"}},
        {"delete from the first character by default",
         [](MethodParameters &p) {
             p.selectedTab = MethodTab::InsertDelete;
             p.insertDelete.optDelete = true;
             p.insertDelete.txtDelFromChar = "";
             p.insertDelete.txtDelNoOfChars = "2";
         },
         {"cabc.txt", ""}},
        {"replace all",
         [](MethodParameters &p) {
             p.selectedTab = MethodTab::ReplaceRemove;
             p.replaceRemove.txtReplaceThis = "B";
             p.replaceRemove.txtReplaceWith = "X";
             p.replaceRemove.chkAllOccurance = true;
         },
         {"aXcaXc.txt", "X"}},
        {"replace the first occurrence by default",
         [](MethodParameters &p) {
             p.selectedTab = MethodTab::ReplaceRemove;
             p.replaceRemove.txtReplaceThis = "b";
             p.replaceRemove.txtReplaceWith = "X";
         },
         {"aXcabc.txt", "X"}},
        {"replace from the second occurrence",
         [](MethodParameters &p) {
             p.selectedTab = MethodTab::ReplaceRemove;
             p.replaceRemove.txtReplaceThis = "b";
             p.replaceRemove.txtReplaceWith = "X";
             p.replaceRemove.txtStartOnOccurance = "2";
         },
         {"abcaXc.txt", "b"}},
        {"every occurrence, whatever the occurrence fields hold",
         [](MethodParameters &p) {
             p.selectedTab = MethodTab::ReplaceRemove;
             p.replaceRemove.txtReplaceThis = "b";
             p.replaceRemove.txtReplaceWith = "X";
             p.replaceRemove.chkAllOccurance = true;
             p.replaceRemove.txtStartOnOccurance = "5";
             p.replaceRemove.txtOccuranceCount = "0";
         },
         {"aXcaXc.txt", "X"}},
        {"case-sensitive",
         [](MethodParameters &p) {
             p.selectedTab = MethodTab::ReplaceRemove;
             p.replaceRemove.txtReplaceThis = "B";
             p.replaceRemove.txtReplaceWith = "X";
             p.replaceRemove.chkAllOccurance = true;
             p.replaceRemove.chkCaseSensitive = true;
         },
         {"abcabc.txt", "b"}},
        {"remove ignores the replacement",
         [](MethodParameters &p) {
             p.selectedTab = MethodTab::ReplaceRemove;
             p.replaceRemove.optRemove = true;
             p.replaceRemove.txtReplaceThis = "b";
             p.replaceRemove.txtReplaceWith = "X";
             p.replaceRemove.chkAllOccurance = true;
         },
         {"acac.txt", ""}},
        {"prefix and suffix",
         [](MethodParameters &p) {
             p.selectedTab = MethodTab::PrefixSuffix;
             p.prefixSuffix.txtPrefix = "p_";
             p.prefixSuffix.txtSuffix = "_s";
         },
         {"p_abcabc_s.txt", "p_b_s"}},
        {"date by months",
         [](MethodParameters &p) {
             p.selectedTab = MethodTab::Date;
             p.date.dtpStartDate = QDate(2026, 12, 5);
             p.date.cmbPeriod = "Month";
         },
         {"05Dec2026.txt", "05Jan2027"}},
        {"date by months from the end of a month",
         [](MethodParameters &p) {
             p.selectedTab = MethodTab::Date;
             p.date.dtpStartDate = QDate(2026, 1, 31);
             p.date.cmbPeriod = "Month";
             p.date.cmbDtPart2 = "MM";
         },
         {"31012026.txt", "28022026"}},
        {"date counting down",
         [](MethodParameters &p) {
             p.selectedTab = MethodTab::Date;
             p.date.dtpStartDate = QDate(2026, 12, 5);
             p.date.txtDtIncrementBy = "2";
             p.date.optDtDecrement = true;
         },
         {"05Dec2026.txt", "03Dec2026"}},
        {"general",
         [](MethodParameters &p) {
             p.selectedTab = MethodTab::General;
             p.general.cmbNewFileNameFormat = "Upper Case";
         },
         {"ABCABC.txt", "B"}},
        {"general, the extension",
         [](MethodParameters &p) {
             p.selectedTab = MethodTab::General;
             p.general.cmbExtensionFormat = "Upper Case";
         },
         {"abcabc.TXT", "b"}},
        {"alphabetic with an empty step",
         [](MethodParameters &p) {
             p.alphaNumeric.optAlphabetic = true;
             p.alphaNumeric.txtStartWith = " y ";
             p.alphaNumeric.txtIncrement = "";
         },
         {"y.txt", "z"}},
        {"numeric counting down",
         [](MethodParameters &p) {
             p.alphaNumeric.txtStartWith = "7";
             p.alphaNumeric.txtIncrement = " 3";
             p.alphaNumeric.optDecrement = true;
         },
         {"7.txt", "4"}},
    };
    const ProgramSettings settings;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto grid = makeGrid({{"abcabc.txt"}, {"b"}});
        RenameSession session;
        MethodParameters p = defaultMethodParameters(settings);
        c.set(p);
        const PreviewOutcome outcome = session.preview(*grid, p, settings);
        ASSERT_TRUE(outcome.previewed)
            << (outcome.message ? outcome.message->text.toStdString() : "");
        ASSERT_EQ(session.RenameRecords().Count(), 2);
        EXPECT_EQ(session.RenameRecords().Item(1).NewFile, c.names.at(0));
        EXPECT_EQ(session.RenameRecords().Item(2).NewFile, c.names.at(1));
    }
}
