#include "settings/SaveSettings.h"
#include "settings/LoadSettings.h"

#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using corvane::PreferenceValues;
using corvane::ProgramSettings;
using corvane::SaveNumberingSettings;
using corvane::SavePreferences;
using corvane::Status;

namespace {

PreferenceValues defaultPreferences()
{
    return corvane::preferenceValuesOf(ProgramSettings());
}

// Runs a save in a child process as an unprivileged user when the tests run as root, so that
// permission bits refuse it; returns the child's error text ("" when the save worked).
std::string errorAsNobody(const std::function<Status()> &save)
{
    int fds[2];
    if (pipe(fds) != 0)
        return "pipe failed";
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        std::string text = "could not drop privileges";
        if (getuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0)) {
            const Status status = save();
            text = status.ok() ? std::string() : status.error().toStdString();
        }
        (void)!write(fds[1], text.data(), text.size());
        _exit(0);
    }
    close(fds[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return text;
}

} // namespace

TEST(SaveSettings, FromNoFileBothDialogsWriteTheDocumentedFile)
{
    corvane::test::TempFolder folder;
    const QString path = folder.filePath("Settings.ini");
    ProgramSettings settings;
    ASSERT_TRUE(SaveNumberingSettings(settings, path, "0", "9", "a", "z").ok());
    PreferenceValues values = defaultPreferences();
    values.StartupFolder = "C:\\";
    values.ExportLocation = "";
    ASSERT_TRUE(SavePreferences(settings, path, values).ok());
    EXPECT_EQ(folder.readFile("Settings.ini"), QByteArray("[Settings]\n"
                                                          "MinNumVal=0\n"
                                                          "MaxNumVal=9\n"
                                                          "MinAlphVal=a\n"
                                                          "MaxAlphVal=z\n"
                                                          "[Grid]\n"
                                                          "BackPicture=\n"
                                                          "Style=1\n"
                                                          "Show/Hide=1\n"
                                                          "ForeColor=-2147483640\n"
                                                          "ForeColorSel=-2147483634\n"
                                                          "BackColor=-2147483643\n"
                                                          "BackColorSel=-2147483635\n"
                                                          "GridColor=-2147483633\n"
                                                          "[ColumnSetting]\n"
                                                          "Visibility=1,1,1,1,1,1,1\n"
                                                          "[General]\n"
                                                          "StartupFolder=C:\\\n"
                                                          "ExportLocation=\n"
                                                          "ShowRenameLog=0\n"
                                                          "PreviewAsYouType=1\n"));
}

TEST(SaveSettings, NumberingLimitsAreWrittenAsTypedAndUsedAtOnce)
{
    corvane::test::TempFolder folder;
    const QString path = folder.writeFile("Settings.ini", "[Settings]\r\n"
                                                          "MaxAlphVal=q\r\n"
                                                          "; limits of the counters\r\n"
                                                          "minnumval=1\r\n"
                                                          "\r\n"
                                                          "[Grid]\r\n"
                                                          "Style=4\r\n");
    ProgramSettings settings;
    ASSERT_TRUE(SaveNumberingSettings(settings, path, "5", "7", "c", "k").ok());
    EXPECT_EQ(settings.MinNumVal, 5);
    EXPECT_EQ(settings.MaxNumVal, 7);
    EXPECT_EQ(settings.MinAlphVal, "c");
    EXPECT_EQ(settings.MaxAlphVal, "k");
    EXPECT_EQ(folder.readFile("Settings.ini"), QByteArray("[Settings]\r\n"
                                                          "MaxAlphVal=k\r\n"
                                                          "; limits of the counters\r\n"
                                                          "minnumval=5\r\n"
                                                          "MaxNumVal=7\r\n"
                                                          "MinAlphVal=c\r\n"
                                                          "\r\n"
                                                          "[Grid]\r\n"
                                                          "Style=4\r\n"));
}

TEST(SaveSettings, PreferencesKeepForeignLinesAndReplaceKeysWhereTheyStand)
{
    corvane::test::TempFolder folder;
    const QString path = folder.writeFile("Settings.ini", "# written by hand\n"
                                                          "[General]\n"
                                                          "ShowRenameLog=0\n"
                                                          "Language=en\n"
                                                          "[Grid]\n"
                                                          "GridColor=1\n"
                                                          "Style=2\n"
                                                          "[Plugins]\n"
                                                          "Style=keep\n");
    ProgramSettings settings;
    PreferenceValues values = defaultPreferences();
    values.Style = 13;
    values.ShowHide = false;
    values.GridColor = 255;
    values.Visibility = "1,1,1,1,1,1,0";
    values.StartupFolder = "/srv/music";
    values.ExportLocation = "/tmp";
    values.ShowRenameLog = true;
    ASSERT_TRUE(SavePreferences(settings, path, values).ok());
    EXPECT_EQ(folder.readFile("Settings.ini"), QByteArray("# written by hand\n"
                                                          "[General]\n"
                                                          "ShowRenameLog=1\n"
                                                          "Language=en\n"
                                                          "StartupFolder=/srv/music\n"
                                                          "ExportLocation=/tmp\n"
                                                          "PreviewAsYouType=1\n"
                                                          "[Grid]\n"
                                                          "GridColor=255\n"
                                                          "Style=13\n"
                                                          "BackPicture=\n"
                                                          "Show/Hide=0\n"
                                                          "ForeColor=-2147483640\n"
                                                          "ForeColorSel=-2147483634\n"
                                                          "BackColor=-2147483643\n"
                                                          "BackColorSel=-2147483635\n"
                                                          "[Plugins]\n"
                                                          "Style=keep\n"
                                                          "[ColumnSetting]\n"
                                                          "Visibility=1,1,1,1,1,1,0\n"));
    EXPECT_EQ(settings.Style, 13);
    EXPECT_EQ(settings.ShowHide, 0);
    EXPECT_EQ(settings.VisibilityFlags, QStringList({"1", "1", "1", "1", "1", "1", "0"}));
    EXPECT_EQ(settings.ShowRenameLog, 1);
}

TEST(SaveSettings, WhatIsSavedLoadsBackAsTheSameRecord)
{
    corvane::test::TempFolder folder;
    const QString path = folder.filePath("Settings.ini");
    ProgramSettings settings;
    ASSERT_TRUE(SaveNumberingSettings(settings, path, "2", "8", "b", "y").ok());
    PreferenceValues values;
    values.BackPicture = "/home/ü/Bilder/back ground.jpg";
    values.Style = 12;
    values.ShowHide = true;
    values.ForeColor = 255;
    values.ForeColorSel = 0;
    values.BackColor = 0xFFFFFF;
    values.BackColorSel = -2147483648;
    values.GridColor = 2147483647;
    values.Visibility = "0,1,,1";
    values.StartupFolder = "/mnt/a=b;c";
    values.ExportLocation = "[not a section]";
    values.ShowRenameLog = true;
    values.PreviewAsYouType = false;
    ASSERT_TRUE(SavePreferences(settings, path, values).ok());

    const corvane::LoadedSettings loaded = corvane::LoadSettings(path);
    ASSERT_TRUE(loaded.status.ok()) << loaded.status.error().toStdString();
    EXPECT_EQ(loaded.settings, settings);
    EXPECT_EQ(loaded.settings.VisibilityFlags, QStringList({"0", "1", "", "1"}));
}

TEST(SaveSettings, InputThatWouldNotReadBackIsRefusedBeforeAnythingChanges)
{
    corvane::test::TempFolder folder;
    const QString path = folder.filePath("Settings.ini");
    const struct
    {
        const char *minNum, *maxNum, *minAlph, *maxAlph, *key;
    } numbering[] = {
        {"12", "9", "a", "z", "\"MinNumVal\" must be a single digit, not \"12\"."},
        {"0", "x", "a", "z", "\"MaxNumVal\" must be a single digit, not \"x\"."},
        {"0", "9", "", "z", "\"MinAlphVal\" must be a single character, not \"\"."},
        {"0", "9", "a", "yz", "\"MaxAlphVal\" must be a single character, not \"yz\"."},
    };
    for (const auto &c : numbering) {
        ProgramSettings settings;
        const Status status =
            SaveNumberingSettings(settings, path, c.minNum, c.maxNum, c.minAlph, c.maxAlph);
        EXPECT_EQ(status.error(), QString("Unable to save settings.\r\n\r\n") + c.key);
        EXPECT_EQ(settings, ProgramSettings());
    }

    ProgramSettings settings;
    PreferenceValues values = defaultPreferences();
    values.Style = 9;
    values.BackPicture = "/tmp/x\n[General]\nStartupFolder=/etc";
    EXPECT_EQ(SavePreferences(settings, path, values).error(),
              "Unable to save settings.\r\n\r\n\"BackPicture\" cannot hold a line break.");
    EXPECT_EQ(settings, ProgramSettings());
    EXPECT_FALSE(folder.exists("Settings.ini"));
}

TEST(SaveSettings, AFailedWriteIsReportedLeavesTheFileWholeAndStillUpdatesTheRecord)
{
    corvane::test::TempFolder folder;
    const QByteArray original = "[Settings]\nMinNumVal=1\n; a comment to keep\n";
    const struct
    {
        const char *name;
        mode_t folderMode, fileMode;
    } cases[] = {
        {"read-only-file", 0777, 0444},
        {"read-only-folder", 0555, 0666},
        // Writable but unreadable: replacing it would lose the lines that could not be read.
        {"unreadable-file", 0777, 0222},
    };
    ASSERT_EQ(chmod(QFile::encodeName(folder.path()).constData(), 0711), 0);
    for (const auto &c : cases) {
        const QString path = folder.writeFile(QString(c.name) + "/Settings.ini", original);
        ASSERT_EQ(chmod(QFile::encodeName(path).constData(), c.fileMode), 0);
        ASSERT_EQ(chmod(QFile::encodeName(folder.filePath(c.name)).constData(), c.folderMode), 0);

        const std::string error = errorAsNobody([&] {
            ProgramSettings settings;
            const Status status = SaveNumberingSettings(settings, path, "5", "7", "c", "k");
            // The record takes the new limits even though the file could not.
            if (settings.MinNumVal != 5 || settings.MaxAlphVal != QStringLiteral("k"))
                return Status::failure("record not updated");
            return status;
        });
        const std::string head = "Unable to save settings.\r\n\r\n";
        EXPECT_EQ(error.rfind(head, 0), 0u) << c.name << ": " << error;
        EXPECT_NE(error.find(path.toStdString()), std::string::npos) << error;
        EXPECT_GT(error.size(), head.size() + static_cast<std::size_t>(path.size()) + 8)
            << "the system's description is missing";
        // Without root the test's own user needs the bits back to read and remove the file.
        ASSERT_EQ(chmod(QFile::encodeName(folder.filePath(c.name)).constData(), 0777), 0);
        ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0644), 0);
        EXPECT_EQ(folder.readFile(QString(c.name) + "/Settings.ini"), original) << c.name;
        EXPECT_EQ(QDir(folder.filePath(c.name)).entryList(QDir::Files | QDir::Hidden),
                  QStringList("Settings.ini"))
            << c.name;
    }
}

TEST(SaveSettings, AMissingFolderIsReportedAndNotCreated)
{
    corvane::test::TempFolder folder;
    const QString path = folder.filePath("Settings/Settings.ini");
    ProgramSettings settings;
    PreferenceValues values = defaultPreferences();
    values.ShowRenameLog = true;
    const Status status = SavePreferences(settings, path, values);
    EXPECT_TRUE(status.error().startsWith("Unable to save settings.\r\n\r\n"));
    EXPECT_TRUE(status.error().contains(path + ": ")) << status.error().toStdString();
    EXPECT_EQ(settings.ShowRenameLog, 1);
    EXPECT_FALSE(folder.exists("Settings"));
}
