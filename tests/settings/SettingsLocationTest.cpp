#include "settings/SettingsLocation.h"
#include "settings/LoadSettings.h"
#include "settings/SaveSettings.h"

#include "TempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

using corvane::settingsFilePathFor;

namespace {

// Points the per-user configuration folder into a test folder for the test's lifetime.
class UserConfigIn
{
public:
    explicit UserConfigIn(const QString &folder) { qputenv("XDG_CONFIG_HOME", folder.toUtf8()); }
    ~UserConfigIn() { qunsetenv("XDG_CONFIG_HOME"); }
};

} // namespace

TEST(SettingsLocation, ASettingsFolderBesideTheProgramIsUsedFirst)
{
    corvane::test::TempFolder program;
    corvane::test::TempFolder config;
    UserConfigIn user(config.filePath("config"));

    EXPECT_EQ(settingsFilePathFor(program.filePath("bin")),
              config.filePath("config/corvane/Settings.ini"));
    program.makeFolder("bin/Settings");
    EXPECT_EQ(settingsFilePathFor(program.filePath("bin")),
              program.filePath("bin/Settings/Settings.ini"));
    EXPECT_EQ(corvane::settingsFilePath(),
              settingsFilePathFor(QCoreApplication::applicationDirPath()));
}

TEST(SettingsLocation, TheUserFolderIsCreatedByTheFirstSaveNotByLoading)
{
    corvane::test::TempFolder program;
    corvane::test::TempFolder config;
    UserConfigIn user(config.filePath("config"));
    const QString path = settingsFilePathFor(program.path());

    const corvane::LoadedSettings loaded = corvane::LoadSettings(path);
    EXPECT_TRUE(loaded.status.ok());
    EXPECT_FALSE(config.exists("config"));

    corvane::ProgramSettings settings;
    ASSERT_TRUE(corvane::SaveNumberingSettings(settings, path, "1", "8", "b", "y").ok());
    EXPECT_EQ(config.readFile("config/corvane/Settings.ini"),
              QByteArray("[Settings]\nMinNumVal=1\nMaxNumVal=8\nMinAlphVal=b\nMaxAlphVal=y\n"));
    EXPECT_EQ(corvane::LoadSettings(path).settings.MaxNumVal, 8);
}
