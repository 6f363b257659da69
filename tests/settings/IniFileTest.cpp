#include "settings/IniFile.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

using corvane::IniFile;

namespace {

QString valueOr(const IniFile &ini, const char *section, const char *key,
                const char *absent = "<absent>")
{
    return ini.value(QString::fromUtf8(section), QString::fromUtf8(key))
        .value_or(QString::fromUtf8(absent));
}

} // namespace

TEST(IniFile, KeepsEveryByteOfAFileItDoesNotChange)
{
    const QByteArray files[] = {
        "\xEF\xBB\xBF[Grid]\r\n; comment\r\nStyle=3\r\n\r\n[Other]\r\nx = y \r\n",
        "top line outside any section\n[Grid]\n\tStyle = 2\nno equals sign here\n# hash comment",
        "",
        "\n\n",
    };
    for (const QByteArray &bytes : files)
        EXPECT_EQ(IniFile::fromBytes(bytes).toBytes(), bytes) << bytes.toStdString();
}

TEST(IniFile, FindsValuesByCaseInsensitiveNamesWithinTheirSection)
{
    const IniFile ini = IniFile::fromBytes("Loose=1\n"
                                           "[grid]\n"
                                           "; Style=9\n"
                                           "  style =  4  \n"
                                           "Show/Hide=0\n"
                                           "Empty=\n"
                                           "Spaces=   \n"
                                           "[General]\r\n"
                                           "Path=C:\\a b=c\r\n"
                                           "[Grid]\n"
                                           "Second=1\n");
    EXPECT_EQ(valueOr(ini, "GRID", "Style"), "4");
    EXPECT_EQ(valueOr(ini, "Grid", "Show/Hide"), "0");
    EXPECT_EQ(valueOr(ini, "Grid", "Empty"), "");
    EXPECT_EQ(valueOr(ini, "Grid", "Spaces"), "");
    EXPECT_EQ(valueOr(ini, "General", "path"), "C:\\a b=c");
    // Outside its section, behind a comment, in a later copy of the section, or nowhere.
    EXPECT_EQ(valueOr(ini, "Grid", "Loose"), "<absent>");
    EXPECT_EQ(valueOr(ini, "General", "Style"), "<absent>");
    EXPECT_EQ(valueOr(ini, "Grid", "Second"), "<absent>");
    EXPECT_EQ(valueOr(ini, "Missing", "Style"), "<absent>");
}

TEST(IniFile, ReplacesInPlaceAndAppendsWhereTheKeyOrSectionBelongs)
{
    IniFile ini = IniFile::fromBytes("; settings\n"
                                     "[Grid]\n"
                                     "STYLE=1\n"
                                     "; keep me\n"
                                     "ForeColor=5\n"
                                     "\n"
                                     "[ColumnSetting]\n"
                                     "Visibility=1");
    ini.setValue("Grid", "Style", "13");
    ini.setValue("Grid", "Show/Hide", "0");
    ini.setValue("columnsetting", "Extra", "");
    ini.setValue("General", "ShowRenameLog", "1");
    EXPECT_EQ(ini.toBytes(), QByteArray("; settings\n"
                                        "[Grid]\n"
                                        "STYLE=13\n"
                                        "; keep me\n"
                                        "ForeColor=5\n"
                                        "Show/Hide=0\n"
                                        "\n"
                                        "[ColumnSetting]\n"
                                        "Visibility=1\n"
                                        "Extra=\n"
                                        "[General]\n"
                                        "ShowRenameLog=1\n"));
    EXPECT_EQ(valueOr(ini, "Grid", "Show/Hide"), "0");
    EXPECT_EQ(valueOr(ini, "ColumnSetting", "Extra"), "");
}

TEST(IniFile, NewLinesFollowTheFilesLineEnds)
{
    IniFile crlf = IniFile::fromBytes("[A]\r\nx=1\r\n");
    crlf.setValue("A", "y", "2");
    crlf.setValue("B", "z", "3");
    EXPECT_EQ(crlf.toBytes(), QByteArray("[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n"));

    IniFile empty;
    empty.setValue("A", "x", "1");
    empty.setValue("A", "x", "é");
    EXPECT_EQ(empty.toBytes(), QByteArray("[A]\nx=\xC3\xA9\n"));
    EXPECT_EQ(valueOr(empty, "A", "x"), QString::fromUtf8("é"));
}

TEST(IniFile, LoadsAMissingFileAsEmptyAndSavesForTheNextLoad)
{
    corvane::test::TempFolder folder;
    IniFile ini;
    ASSERT_TRUE(ini.load(folder.filePath("Settings.ini")).ok());
    EXPECT_TRUE(ini.toBytes().isEmpty());

    ini.setValue("Grid", "Show/Hide", "1");
    ASSERT_TRUE(ini.save(folder.filePath("Settings.ini")).ok());
    IniFile again;
    ASSERT_TRUE(again.load(folder.filePath("Settings.ini")).ok());
    EXPECT_EQ(valueOr(again, "grid", "show/hide"), "1");

    const corvane::Status missingFolder = ini.save(folder.filePath("nowhere/Settings.ini"));
    EXPECT_FALSE(missingFolder.ok());
    EXPECT_TRUE(missingFolder.error().startsWith(folder.filePath("nowhere/Settings.ini") + ": "))
        << missingFolder.error().toStdString();
}
