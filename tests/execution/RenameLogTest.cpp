#include "execution/RenameLog.h"

#include "engine/MethodParameters.h"
#include "engine/MethodTable.h"
#include "settings/ProgramSettings.h"

#include "TempFolder.h"
#include "Unprivileged.h"

#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

using namespace corvane;

namespace {

const QString kRule(85, '=');

MethodParameters defaults(MethodTab tab)
{
    MethodParameters parameters = defaultMethodParameters(ProgramSettings{});
    parameters.selectedTab = tab;
    return parameters;
}

QDateTime at(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
}

TEST(RenameLog, WholeLogOfAnApplyWithOneFailure)
{
    MethodParameters parameters = defaults(MethodTab::InsertDelete);
    parameters.insertDelete.txtInsText = "x";
    parameters.insertDelete.txtInsCharPos = "1";

    RenameLog log(parameters, at(2026, 12, 5, 15, 57));
    log.renamed("/music/a.txt", "/music/xa.txt");
    log.failed("/music/b.txt", "/music/xb.txt", "File exists");
    log.complete(at(2026, 12, 5, 15, 58),
                 "1 file(s) renamed successfully. Unable to rename 1 file(s)");

    EXPECT_EQ(log.text(), "Corvane 2005  File Renaming Log... \r\n"
                          "\r\n" +
                              kRule +
                              "\r\n"
                              "METHOD : Insert/Delete\r\n"
                              "\r\n"
                              "PARAMETER VALUE : \r\n"
                              "\tInser/Delete : Insert\r\n"
                              "\tInsert : x\r\n"
                              "\tAt Character Position : 1\r\n" +
                              kRule +
                              "\r\n"
                              "\r\n"
                              "--> Started Renaming Files at 05-Dec-2026 03:57 PM\r\n"
                              "\r\n"
                              "Renamed [/music/a.txt] -> [/music/xa.txt] = OK\r\n"
                              "Renamed [/music/b.txt] -> [/music/xb.txt] = ERROR : File exists\r\n"
                              "\r\n"
                              "--> Completed Renaming Files at 05-Dec-2026 03:58 PM\r\n"
                              "\r\n"
                              "1 file(s) renamed successfully. Unable to rename 1 file(s)");
}

TEST(RenameLog, TimeStampUsesTheTwelveHourClock)
{
    EXPECT_EQ(logTimeStamp(at(2027, 3, 1, 0, 5)), "01-Mar-2027 12:05 AM");
    EXPECT_EQ(logTimeStamp(at(2027, 3, 1, 9, 30)), "01-Mar-2027 09:30 AM");
    EXPECT_EQ(logTimeStamp(at(2027, 3, 1, 12, 0)), "01-Mar-2027 12:00 PM");
    EXPECT_EQ(logTimeStamp(at(2027, 3, 1, 23, 59)), "01-Mar-2027 11:59 PM");
}

TEST(RenameLog, HeaderListsEachTabsParameters)
{
    struct Case
    {
        const char *name;
        MethodTab tab;
        std::function<void(MethodParameters &)> set;
        QString caption;
        QString lines;
    };
    const Case cases[] = {
        {"numeric increment", MethodTab::AlphaNumeric,
         [](MethodParameters &p) {
             p.alphaNumeric.txtPadding = "000";
             p.alphaNumeric.txtStartWith = "7";
             p.alphaNumeric.txtIncrement = "2";
         },
         "AlphaNumeric",
         "  >> Increment/Decrement : Increment\r\n"
         "  >> Numeric/Alphabetic : Numeric\r\n"
         "  >> Padding Mask : 000\r\n"
         "  >> Start With : 7\r\n"
         "  >> Increment By : 2\r\n"
         "  >> Insert Before : No\r\n"
         "  >> Insert After : No\r\n"},
        {"alphabetic decrement", MethodTab::AlphaNumeric,
         [](MethodParameters &p) {
             p.alphaNumeric.optDecrement = true;
             p.alphaNumeric.optAlphabetic = true;
             p.alphaNumeric.txtStartWith = "z";
             p.alphaNumeric.chkInsertBefore = true;
             p.alphaNumeric.chkInsertAfter = true;
             p.chkResetOnEachFolder = true;
         },
         "AlphaNumeric",
         "  >> Increment/Decrement : Decrement\r\n"
         "  >> Numeric/Alphabetic : Alphabetic\r\n"
         "  >> Padding Mask : \r\n"
         "  >> Start With : z\r\n"
         "  >> Decrement By : 1\r\n"
         "  >> Insert Before : Yes\r\n"
         "  >> Insert After : Yes\r\n"},
        {"delete", MethodTab::InsertDelete,
         [](MethodParameters &p) {
             p.insertDelete.optDelete = true;
             p.insertDelete.txtInsText = "unused";
             p.insertDelete.txtDelFromChar = "3";
             p.insertDelete.txtDelNoOfChars = "";
         },
         "Insert/Delete",
         "\tInser/Delete : Delete\r\n"
         "\tFrom Character Position : 3\r\n"
         "\tNumber of Characters : \r\n"},
        {"replace, some occurrences", MethodTab::ReplaceRemove,
         [](MethodParameters &p) {
             p.replaceRemove.txtReplaceThis = "a";
             p.replaceRemove.txtReplaceWith = "b";
             p.replaceRemove.chkCaseSensitive = true;
             p.replaceRemove.txtStartOnOccurance = "2";
             p.replaceRemove.txtOccuranceCount = "3";
         },
         "Replace/Remove",
         "\tReplace/Remove : Replace\r\n"
         "\tThis : a\r\n"
         "\tWith : b\r\n"
         "\tCase Sensitive : Yes\r\n"
         "\tAll Occurance : No\r\n"
         "\tStart On Occurance : 2\r\n"
         "\tOccurance Count : 3\r\n"},
        {"remove, all occurrences", MethodTab::ReplaceRemove,
         [](MethodParameters &p) {
             p.replaceRemove.optRemove = true;
             p.replaceRemove.txtReplaceThis = " ";
             p.replaceRemove.txtReplaceWith = "unused";
             p.replaceRemove.chkAllOccurance = true;
             p.replaceRemove.txtStartOnOccurance = "2";
         },
         "Replace/Remove",
         "\tReplace/Remove : Remove\r\n"
         "\tThis :  \r\n"
         "\tCase Sensitive : No\r\n"
         "\tAll Occurance : Yes\r\n"},
        {"prefix and suffix, one empty", MethodTab::PrefixSuffix,
         [](MethodParameters &p) { p.prefixSuffix.txtPrefix = "2026 - "; }, "Prefix/Suffix",
         "\tPrefix : 2026 - \r\n"
         "\tSuffix : \r\n"},
        {"date increment", MethodTab::Date,
         [](MethodParameters &p) {
             p.date.dtpStartDate = QDate(2026, 12, 5);
             p.date.txtDtIncrementBy = "2";
             p.date.cmbPeriod = "Month";
             p.date.cmbDtPart2 = "None";
             p.date.txtSep1 = "-";
             p.date.txtSep2 = "_";
             p.date.txtDtSuffix = " x";
         },
         "Date",
         "\tIncrement/Decrement : Increment\r\n"
         "\tStart From : 05-Dec-2026\r\n"
         "\tIncrement By : 2 Month\r\n"
         "\tDate Format : DD-None_YYYY\r\n"
         "\tPrefix : \r\n"
         "\tSuffix :  x\r\n"},
        {"date decrement", MethodTab::Date,
         [](MethodParameters &p) {
             p.date.optDtDecrement = true;
             p.date.dtpStartDate = QDate(2027, 3, 1);
             p.date.txtDtPrefix = "p";
         },
         "Date",
         "\tIncrement/Decrement : Decrement\r\n"
         "\tStart From : 01-Mar-2027\r\n"
         "\tDecrement By : 1 Day\r\n"
         "\tDate Format : DDMMMYYYY\r\n"
         "\tPrefix : p\r\n"
         "\tSuffix : \r\n"},
        {"general without new extension", MethodTab::General,
         [](MethodParameters &p) {
             p.general.cmbNewFileNameFormat = "Upper Case";
             p.general.chkRemoveExtension = true;
             p.general.txtAddChangeExtension = "unused";
         },
         "General",
         "\tConvert File To : Upper Case\r\n"
         "\tConvert Extension To : None\r\n"
         "\tReverse File Name : No\r\n"
         "\tRemove Extenion : Yes\r\n"},
        {"general with new extension", MethodTab::General,
         [](MethodParameters &p) {
             p.general.cmbExtensionFormat = "Lower Case";
             p.general.chkReverseFileName = true;
             p.general.chkAddChangeExtension = true;
             p.general.txtAddChangeExtension = "mp3";
         },
         "General",
         "\tConvert File To : None\r\n"
         "\tConvert Extension To : Lower Case\r\n"
         "\tReverse File Name : Yes\r\n"
         "\tRemove Extenion : No\r\n"
         "\tAdd/Change Extension : mp3\r\n"},
        {"id3 mask", MethodTab::ID3Tag,
         [](MethodParameters &p) { p.id3Mask.txtMaskPreview = "<ID3V1!Artist> - <ID3V2!Title>"; },
         "ID3 Tag",
         "\tID3 Mask : <ID3V1!Artist> - <ID3V2!Title>\r\n"
         "\tNo Tag Values : Leave unchanged\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MethodParameters parameters = defaults(c.tab);
        c.set(parameters);
        EXPECT_EQ(BuildLogHeader(parameters),
                  "Corvane 2005  File Renaming Log... \r\n\r\n" + kRule + "\r\nMETHOD : " +
                      c.caption + "\r\n\r\nPARAMETER VALUE : \r\n" + c.lines + kRule);
    }
}

TEST(RenameLog, SavedFileIsOneQuotedRecord)
{
    const QString text = "line \"one\"\r\n\tline two";
    EXPECT_EQ(savedLogBytes(text), QByteArray("\"line \"one\"\r\n\tline two\"\r\n"));
    EXPECT_EQ(savedLogBytes(""), QByteArray("\"\"\r\n"));
    EXPECT_EQ(savedLogBytes("café"), QByteArray("\"caf\xc3\xa9\"\r\n"));

    test::TempFolder folder;
    const QString path = folder.writeFile("log.txt", "an older, longer log that is replaced");
    ASSERT_TRUE(saveLogFile(path, text).ok());
    EXPECT_EQ(folder.readFile("log.txt"), savedLogBytes(text));
    EXPECT_EQ(logSavedMessage(path), "File " + path + " saved successfully.");
}

TEST(RenameLog, SaveFailureSaysWhy)
{
    test::TempFolder folder;
    const Status missingFolder = saveLogFile(folder.filePath("no/such/log.txt"), "text");
    EXPECT_FALSE(missingFolder.ok());
    EXPECT_TRUE(missingFolder.error().startsWith("Unable to save Log File.\r\n\r\n"));
    EXPECT_GT(missingFolder.error().size(), QString("Unable to save Log File.\r\n\r\n").size());

    ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
    folder.makeFolder("locked");
    ::chmod(QFile::encodeName(folder.filePath("locked")).constData(), 0555);
    const auto child = test::runUnprivileged(
        [&] { return saveLogFile(folder.filePath("locked/log.txt"), "text").error(); });
    ASSERT_TRUE(child.ran);
    EXPECT_TRUE(child.text.startsWith("Unable to save Log File.\r\n\r\n"))
        << child.text.toStdString();
    EXPECT_FALSE(folder.exists("locked/log.txt"));
}

TEST(RenameLog, ProposedFileNameCarriesTheDate)
{
    EXPECT_EQ(proposedLogFileName(QDate(2027, 3, 1)), "01Mar2027_RenameLog");
    EXPECT_EQ(proposedLogFileName(QDate(2026, 12, 5)), "05Dec2026_RenameLog");
}

} // namespace
