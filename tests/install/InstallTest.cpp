#include "TempFolder.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <gtest/gtest.h>

using corvane::test::TempFolder;

namespace {

struct ProcessRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

ProcessRun run(const QString &program, const QStringList &arguments,
               const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(300000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The installed programs run as a user's would: their own home, no display, nothing of the build.
QProcessEnvironment userEnvironment(const TempFolder &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.filePath(".config"));
    environment.insert("XDG_RUNTIME_DIR", home.makeFolder("runtime"));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    return environment;
}

class InstallTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        prefix = new TempFolder;
        installed =
            run(CORVANE_CMAKE_COMMAND, {"--install", CORVANE_BUILD_DIR, "--prefix", prefix->path()},
                QProcessEnvironment::systemEnvironment());
    }
    static void TearDownTestSuite()
    {
        delete prefix;
        prefix = nullptr;
    }

    static inline TempFolder *prefix = nullptr;
    static inline ProcessRun installed;
};

} // namespace

TEST_F(InstallTest, InstallsTheProgramsLauncherIconGuideAndManPage)
{
    ASSERT_EQ(installed.exitCode, 0) << installed.out.toStdString() << installed.err.toStdString();
    for (const char *file :
         {"bin/corvane", "bin/corvane-cli", "share/applications/org.corvane.Corvane.desktop",
          "share/icons/hicolor/scalable/apps/org.corvane.Corvane.svg",
          "share/metainfo/org.corvane.Corvane.metainfo.xml", "share/man/man1/corvane-cli.1.gz",
          "share/man/man1/corvane.1.gz", "share/doc/corvane/copyright",
          "share/doc/corvane/changelog.gz", "share/corvane/help.html",
          "share/corvane/images/main-window.png", "share/corvane/bug-report.txt",
          "share/bash-completion/completions/corvane-cli",
          "share/zsh/vendor-completions/_corvane-cli",
          "share/fish/vendor_completions.d/corvane-cli.fish",
          "share/kio/servicemenus/org.corvane.Corvane.desktop",
          "share/nemo/actions/org.corvane.Corvane.nemo_action",
          "share/corvane/translations/corvane_de.qm"})
        EXPECT_TRUE(prefix->exists(file)) << file;
    // Both file managers open the window on what is selected, by the launcher's own command.
    for (const char *action : {"share/kio/servicemenus/org.corvane.Corvane.desktop",
                               "share/nemo/actions/org.corvane.Corvane.nemo_action"}) {
        const QString text = QString::fromUtf8(prefix->readFile(action));
        EXPECT_TRUE(text.contains("\nName=Rename with Corvane 2005\n")) << action;
        EXPECT_TRUE(text.contains("\nExec=corvane %F\n")) << action;
    }
    // An installed copy keeps its settings per user, not beside the program.
    EXPECT_FALSE(prefix->exists("bin/Settings"));

    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    EXPECT_EQ(run("desktop-file-validate",
                  {prefix->filePath("share/applications/org.corvane.Corvane.desktop")}, environment)
                  .exitCode,
              0);
    const ProcessRun metainfo =
        run("appstreamcli",
            {"validate", "--no-net",
             prefix->filePath("share/metainfo/org.corvane.Corvane.metainfo.xml")},
            environment);
    EXPECT_EQ(metainfo.exitCode, 0) << metainfo.out.toStdString();
    // The man pages read as pages, compressed as they are installed.
    for (const char *page : {"share/man/man1/corvane.1.gz", "share/man/man1/corvane-cli.1.gz"}) {
        const ProcessRun shown = run("zcat", {prefix->filePath(page)}, environment);
        EXPECT_TRUE(shown.out.startsWith(".TH CORVANE")) << page;
    }
}

TEST_F(InstallTest, TheInstalledWindowStartsAndFindsItsGuide)
{
    ASSERT_EQ(installed.exitCode, 0);
    TempFolder home;
    const QProcessEnvironment environment = userEnvironment(home);
    const QString corvane = prefix->filePath("bin/corvane");

    // --help and --version need no display at all.
    QProcessEnvironment headless = environment;
    headless.remove("QT_QPA_PLATFORM");
    headless.remove("DISPLAY");
    headless.remove("WAYLAND_DISPLAY");
    const ProcessRun version = run(corvane, {"--version"}, headless);
    EXPECT_EQ(version.exitCode, 0) << version.err.toStdString();
    EXPECT_TRUE(version.out.startsWith("corvane ")) << version.out.toStdString();
    const ProcessRun mistyped = run(corvane, {"--verison"}, headless);
    EXPECT_EQ(mistyped.exitCode, 2);
    EXPECT_TRUE(mistyped.err.contains("corvane: Unknown option 'verison'."))
        << mistyped.err.toStdString();
    const ProcessRun help = run(corvane, {"--help"}, headless);
    EXPECT_EQ(help.exitCode, 0) << help.err.toStdString();
    EXPECT_TRUE(help.out.contains(
        "User guide: " +
        QFileInfo(prefix->filePath("share/corvane/help.html")).canonicalFilePath()))
        << help.out.toStdString();

    // The window itself: past the splash and into the event loop, which it says on standard
    // error when asked to, then closed from outside.
    QProcessEnvironment windowEnvironment = environment;
    windowEnvironment.insert("QT_LOGGING_RULES", "corvane.startup.info=true");
    windowEnvironment.remove("QT_MESSAGE_PATTERN");
    QProcess window;
    window.setProcessEnvironment(windowEnvironment);
    window.setReadChannel(QProcess::StandardError);
    window.start(corvane, {});
    ASSERT_TRUE(window.waitForStarted(-1));
    QByteArray said;
    while (!said.contains("corvane.startup: The window is ready.") && window.waitForReadyRead(-1))
        said += window.readAllStandardError();
    said += window.readAllStandardError();
    EXPECT_TRUE(said.contains("corvane.startup: The window is ready.")) << said.toStdString();
    EXPECT_EQ(window.state(), QProcess::Running) << said.toStdString();
    window.terminate();
    window.waitForFinished(-1);
}

TEST_F(InstallTest, TheInstalledCommandLineRuns)
{
    ASSERT_EQ(installed.exitCode, 0);
    TempFolder home;
    home.writeFile("files/a.txt");
    const QProcessEnvironment environment = userEnvironment(home);
    const QString cli = prefix->filePath("bin/corvane-cli");

    EXPECT_TRUE(run(cli, {"--version"}, environment).out.startsWith("corvane-cli "));
    const ProcessRun list = run(cli, {"list", home.filePath("files")}, environment);
    EXPECT_EQ(list.exitCode, 0) << list.err.toStdString();
    EXPECT_TRUE(list.out.startsWith("a.txt\t"));

    // The installed copy finds its translations in its data folder.
    QProcessEnvironment german = environment;
    german.remove("LC_ALL");
    german.insert("LANG", "de_DE.UTF-8");
    EXPECT_TRUE(run(cli, {"--help"}, german).out.startsWith("Aufruf:"));
}
