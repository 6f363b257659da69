#include "settings/LoadSettings.h"

#include "TempFolder.h"

#include <QDir>
#include <gtest/gtest.h>

using corvane::LoadedSettings;
using corvane::LoadSettings;
using corvane::ProgramSettings;

namespace {

LoadedSettings loadFrom(const corvane::test::TempFolder &folder, const QByteArray &bytes)
{
    return LoadSettings(folder.writeFile("Settings.ini", bytes));
}

} // namespace

TEST(LoadSettings, WithoutAFileEveryOptionTakesItsDefault)
{
    corvane::test::TempFolder folder;
    const LoadedSettings loaded = LoadSettings(folder.filePath("Settings.ini"));
    ASSERT_TRUE(loaded.status.ok());
    const ProgramSettings &s = loaded.settings;
    EXPECT_EQ(s, ProgramSettings());
    EXPECT_EQ(s.MinNumVal, 0);
    EXPECT_EQ(s.MaxNumVal, 9);
    EXPECT_EQ(s.MinAlphVal, "a");
    EXPECT_EQ(s.MaxAlphVal, "z");
    EXPECT_EQ(s.Style, 1);
    EXPECT_EQ(s.ShowHide, 1);
    EXPECT_EQ(s.ForeColor, -2147483640);
    EXPECT_EQ(s.ForeColorSel, -2147483634);
    EXPECT_EQ(s.BackColor, -2147483643);
    EXPECT_EQ(s.BackColorSel, -2147483635);
    EXPECT_EQ(s.GridColor, -2147483633);
    EXPECT_EQ(s.BackPicture, "");
    EXPECT_EQ(s.VisibilityFlags, QStringList(7, "1"));
    EXPECT_EQ(s.StartupFolder, QDir::homePath());
    EXPECT_EQ(s.ExportLocation, QDir::homePath());
    EXPECT_EQ(s.ShowRenameLog, 0);
    EXPECT_EQ(s.PreviewAsYouType, 1);
    // Other sections and keys of a file change nothing either.
    EXPECT_EQ(loadFrom(folder, "; nothing of ours\n[Other]\nStyle=5\n").settings,
              ProgramSettings());
}

TEST(LoadSettings, CutsValuesToTheirReadLimitAndTrimsThem)
{
    corvane::test::TempFolder folder;
    const QString longPath = "/" + QString(600, 'p');
    const LoadedSettings loaded = loadFrom(folder, "[settings]\r\n"
                                                   "minnumval=12\r\n"
                                                   "MaxNumVal= 7 \r\n"
                                                   "MinAlphVal=xy\r\n"
                                                   "[Grid]\r\n"
                                                   "Style=300\r\n"
                                                   "Show/Hide=0\r\n"
                                                   "ForeColor=  255\r\n"
                                                   "BackColor=-1\r\n"
                                                   "GridColor=+16777215\r\n"
                                                   "BackPicture=" +
                                                       longPath.toUtf8() +
                                                       "\r\n"
                                                       "[General]\r\n"
                                                       "StartupFolder=  /home/u/My Music  \r\n"
                                                       "ExportLocation=\r\n"
                                                       "ShowRenameLog=1\r\n");
    ASSERT_TRUE(loaded.status.ok()) << loaded.status.error().toStdString();
    const ProgramSettings &s = loaded.settings;
    EXPECT_EQ(s.MinNumVal, 1);
    EXPECT_EQ(s.MaxNumVal, 7);
    EXPECT_EQ(s.MinAlphVal, "x");
    EXPECT_EQ(s.MaxAlphVal, "z");
    EXPECT_EQ(s.Style, 30);
    EXPECT_EQ(s.ShowHide, 0);
    EXPECT_EQ(s.ForeColor, 255);
    EXPECT_EQ(s.ForeColorSel, -2147483634);
    EXPECT_EQ(s.BackColor, -1);
    EXPECT_EQ(s.GridColor, 0xFFFFFF);
    EXPECT_EQ(s.BackPicture, longPath.left(499));
    EXPECT_EQ(s.StartupFolder, "/home/u/My Music");
    EXPECT_EQ(s.ExportLocation, "");
    EXPECT_EQ(s.ShowRenameLog, 1);
}

TEST(LoadSettings, SplitsVisibilityAtEveryComma)
{
    corvane::test::TempFolder folder;
    const struct
    {
        QByteArray value;
        QStringList flags;
    } cases[] = {
        {"1,0,1", {"1", "0", "1"}},
        {"1,,1", {"1", "", "1"}},
        {"0,1,1,1,1,1,1,1,1", {"0", "1", "1", "1", "1", "1", "1", "1", "1"}},
        {"", {}},
    };
    for (const auto &c : cases) {
        const LoadedSettings loaded =
            loadFrom(folder, "[ColumnSetting]\nVisibility=" + c.value + "\n");
        ASSERT_TRUE(loaded.status.ok());
        EXPECT_EQ(loaded.settings.Visibility, QString::fromUtf8(c.value));
        EXPECT_EQ(loaded.settings.VisibilityFlags, c.flags) << c.value.toStdString();
    }
}

TEST(LoadSettings, AValueThatDoesNotConvertStopsTheLoadWithTheMessage)
{
    corvane::test::TempFolder folder;
    const struct
    {
        QByteArray file;
        const char *description;
    } cases[] = {
        {"[Settings]\nMinNumVal=\n",
         "Type mismatch: the key \"MinNumVal\" in section \"Settings\""},
        {"[Settings]\nMaxNumVal=-\n", "Type mismatch: the key \"MaxNumVal\""},
        {"[Grid]\nStyle=-1\n", "Overflow: the key \"Style\""},
        {"[Grid]\nStyle=1.5\n", "Type mismatch: the key \"Style\""},
        {"[Grid]\nShow/Hide=x\n", "Type mismatch: the key \"Show/Hide\" in section \"Grid\""},
        {"[Grid]\nForeColor=2147483648\n", "Overflow: the key \"ForeColor\""},
        {"[Grid]\nForeColorSel=-2147483649\n", "Overflow: the key \"ForeColorSel\""},
        {"[Grid]\nBackColor=99999999999999999\n", "Overflow: the key \"BackColor\""},
        {"[Grid]\nBackColorSel=&HFF\n", "Type mismatch: the key \"BackColorSel\""},
        {"[Grid]\nGridColor=0x10\n", "Type mismatch: the key \"GridColor\""},
        {"[General]\nShowRenameLog=yes\n",
         "Type mismatch: the key \"ShowRenameLog\" in section \"General\""},
        {"[General]\nShowRenameLog=-1\n", "Overflow: the key \"ShowRenameLog\""},
    };
    const QString head = "Error occured while reading setting parameters.\r\n\r\n";
    for (const auto &c : cases) {
        const LoadedSettings loaded = loadFrom(folder, c.file);
        EXPECT_FALSE(loaded.status.ok()) << c.file.toStdString();
        EXPECT_TRUE(loaded.status.error().startsWith(head + c.description))
            << c.file.toStdString() << " gave " << loaded.status.error().toStdString();
    }
}

TEST(LoadSettings, FailureNamesTheFileAndKeepsWhatWasReadBeforeTheKey)
{
    corvane::test::TempFolder folder;
    const QString path = folder.writeFile("Settings.ini", "[Settings]\nMinNumVal=5\n"
                                                          "[Grid]\nStyle=ab\nForeColor=255\n"
                                                          "[General]\nShowRenameLog=1\n");
    const LoadedSettings loaded = LoadSettings(path);
    EXPECT_EQ(loaded.status.error(), "Error occured while reading setting parameters.\r\n\r\n"
                                     "Type mismatch: the key \"Style\" in section \"Grid\" of " +
                                         path + " holds \"ab\".");
    EXPECT_EQ(loaded.settings.MinNumVal, 5);
    EXPECT_EQ(loaded.settings.ForeColor, ProgramSettings().ForeColor);
    EXPECT_EQ(loaded.settings.ShowRenameLog, 0);
}
