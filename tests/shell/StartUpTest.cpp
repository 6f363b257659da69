#include "StartUp.h"
#include "FakePrompter.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

using namespace corvane;

TEST(StartUp, BadSettingsFileShowsTheMessageAndGivesNoSettings)
{
    test::TempFolder folder;
    const QString path = folder.writeFile("Settings.ini", "[Settings]\r\nMinNumVal=\r\n");
    test::FakePrompter prompter;

    EXPECT_FALSE(loadStartupSettings(path, prompter).has_value());
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].text.startsWith(
        "Error occured while reading setting parameters.\r\n\r\n"));
}

TEST(StartUp, GoodOrMissingSettingsFileStartsWithoutAMessage)
{
    test::TempFolder folder;
    test::FakePrompter prompter;
    const auto missing = loadStartupSettings(folder.filePath("Settings.ini"), prompter);
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->MinNumVal, 0);

    const QString path = folder.writeFile("Settings.ini", "[Settings]\r\nMinNumVal=3\r\n");
    const auto loaded = loadStartupSettings(path, prompter);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->MinNumVal, 3);
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST(StartUp, ASettingsFileThatCannotBeReadIsReportedAndTheDefaultsServe)
{
    test::TempFolder folder;
    // A folder where the file should be: it exists, but nothing can read it as a file.
    const QString path = folder.makeFolder("Settings.ini");
    test::FakePrompter prompter;
    const auto loaded = loadStartupSettings(path, prompter);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->MinNumVal, 0);
    EXPECT_EQ(loaded->MaxAlphVal, "z");
    ASSERT_EQ(prompter.messages.size(), 1);
    const QString &text = prompter.messages[0].text;
    EXPECT_TRUE(text.startsWith("Error occured while reading setting parameters.\r\n\r\n" + path))
        << text.toStdString();
    EXPECT_TRUE(text.contains("default settings"));
}
