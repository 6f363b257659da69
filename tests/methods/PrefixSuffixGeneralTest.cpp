#include "MethodFixture.h"

#include "engine/methods/GeneralMethod.h"
#include "engine/methods/PrefixSuffixMethod.h"

using namespace corvane;
using namespace corvane::test;

namespace {

using PrefixSuffixTest = MethodFixture;
using GeneralTest = MethodFixture;

TEST_F(PrefixSuffixTest, AddsTrimmedTextsAroundTheBaseName)
{
    struct Case
    {
        QString name;
        QString prefix;
        QString suffix;
        QString expected;
    };
    const Case cases[] = {
        {"report.txt", "2024_", "", "2024_report.txt"},
        {"report.txt", "", "_final", "report_final.txt"},
        {"report.txt", " new ", "", "newreport.txt"},
        {"report.txt", "   ", "x", "reportx.txt"},
        {"report.txt", "a b", " c d ", "a breportc d.txt"},
        {".bashrc", "p", "s", "ps.bashrc"},
        {"notes", "p", "s", "pnotess"},
        {"x.y.txt", "(", ")", "(x.y).txt"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        setRows({{c.name}});
        ASSERT_TRUE(ran(GeneratePrefixSuffixNames(context, c.prefix, c.suffix)));
        EXPECT_EQ(newNames(), QStringList{c.expected});
    }
}

TEST_F(PrefixSuffixTest, BlankTextsAreRefusedWithTheirOwnMessageAndKeepTheRecords)
{
    setRows({{"a.txt"}});
    for (const auto &[prefix, suffix] :
         {std::pair{QString(), QString()}, std::pair{QString("   "), QString()},
          std::pair{QString(" "), QString("  ")}}) {
        seedEarlierRun();
        EXPECT_FALSE(ran(GeneratePrefixSuffixNames(context, prefix, suffix)));
        EXPECT_EQ(errorText, "Prefix or Suffix string must be entered.");
        EXPECT_EQ(records.Count(), 1);
        EXPECT_EQ(records.Item(1).RowLocation, 7);
    }
}

TEST(ConvertCaseTest, ModesAndWordSeparators)
{
    struct Case
    {
        QString text;
        QString mode;
        QString expected;
    };
    const Case cases[] = {
        {"hELLO wORLD", "None", "hELLO wORLD"},
        {"hELLO wORLD", "Upper Case", "HELLO WORLD"},
        {"hELLO wORLD", "Lower Case", "hello world"},
        {"hELLO wORLD", "Proper Case", "Hello World"},
        {"hELLO wORLD", "Sentence Case", "hELLO wORLD"},
        {"my holiday-photo_01", "Proper Case", "My Holiday-photo_01"},
        {"2nd file", "Proper Case", "2nd File"},
        {"a.b(c)d'e", "Proper Case", "A.b(c)d'e"},
        {QString("a\tb\nc\vd\fe\rf") + QChar(0) + "g", "Proper Case",
         QString("A\tB\nC\vD\fE\rF") + QChar(0) + "G"},
        {"  two  spaces", "Proper Case", "  Two  Spaces"},
        {"ÉCOLE ÉTÉ", "Proper Case", "École Été"},
        {"éa", "Upper Case", "ÉA"},
        {"", "Proper Case", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " / " + c.mode.toStdString());
        EXPECT_EQ(ConvertCase(c.text, c.mode), c.expected);
    }
}

TEST_F(GeneralTest, ConvertsReversesAndChangesExtensions)
{
    struct Case
    {
        QString name;
        GeneralParameters general;
        QString expected;
    };
    const auto with = [](auto change) {
        GeneralParameters p;
        change(p);
        return p;
    };
    const QString note = QString::fromUtf8("\xF0\x9F\x8E\xB5");
    const Case cases[] = {
        {"my holiday-photo_01.JPG", with([](auto &p) {
             p.cmbNewFileNameFormat = "Proper Case";
             p.cmbExtensionFormat = "Lower Case";
         }),
         "My Holiday-photo_01.jpg"},
        {"hELLO wORLD.TXT", with([](auto &p) { p.cmbNewFileNameFormat = "Proper Case"; }),
         "Hello World.TXT"},
        {"abc.txt", with([](auto &p) { p.chkReverseFileName = true; }), "cba.txt"},
        {"abc.txt", with([](auto &p) {
             p.chkReverseFileName = true;
             p.cmbNewFileNameFormat = "Upper Case";
         }),
         "CBA.txt"},
        // The reversed name is converted, so the new first letter is the one capitalised.
        {"ab cd.txt", with([](auto &p) {
             p.chkReverseFileName = true;
             p.cmbNewFileNameFormat = "Proper Case";
         }),
         "Dc Ba.txt"},
        {note + "ab.mp3", with([](auto &p) { p.chkReverseFileName = true; }), "ba" + note + ".mp3"},
        {"archive.tar.gz", with([](auto &p) { p.chkRemoveExtension = true; }), "archive.tar"},
        {"readme", with([](auto &p) {
             p.chkAddChangeExtension = true;
             p.txtAddChangeExtension = "txt";
         }),
         "readme.txt"},
        {"photo.jpeg", with([](auto &p) {
             p.chkAddChangeExtension = true;
             p.txtAddChangeExtension = "jpg";
             p.cmbExtensionFormat = "Upper Case";
         }),
         "photo.JPG"},
        {"a.txt", with([](auto &p) {
             p.chkAddChangeExtension = true;
             p.txtAddChangeExtension = ".jpg";
         }),
         "a..jpg"},
        {"readme", with([](auto &p) { p.cmbExtensionFormat = "Upper Case"; }), "readme"},
        {".bashrc", with([](auto &p) {
             p.cmbNewFileNameFormat = "Upper Case";
             p.cmbExtensionFormat = "Upper Case";
         }),
         ".BASHRC"},
        {"Same.Name", GeneralParameters{}, "Same.Name"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        setRows({{c.name}});
        parameters.general = c.general;
        ASSERT_TRUE(ran(GenerateGeneralNames(context)));
        EXPECT_EQ(newNames(), QStringList{c.expected});
    }
}

} // namespace
