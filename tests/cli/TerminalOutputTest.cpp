#include "CliRunner.h"
#include "TempFolder.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <pty.h>
#include <termios.h>
#include <unistd.h>

using namespace corvane::test;

namespace {

// Runs corvane-cli with its standard output and error on a terminal (a pseudo-terminal in raw
// mode, so that it passes the bytes as they come) and returns what the terminal got.
QByteArray runOnTerminal(const QStringList &arguments)
{
    int master = -1;
    int terminal = -1;
    if (::openpty(&master, &terminal, nullptr, nullptr, nullptr) != 0)
        return "openpty failed";
    termios mode{};
    ::tcgetattr(terminal, &mode);
    ::cfmakeraw(&mode);
    ::tcsetattr(terminal, TCSANOW, &mode);
    QProcess process;
    process.setChildProcessModifier([terminal] {
        ::dup2(terminal, STDOUT_FILENO);
        ::dup2(terminal, STDERR_FILENO);
    });
    process.start(QStringLiteral(CORVANE_CLI_PATH), arguments);
    process.waitForFinished(-1);
    ::close(terminal);
    QByteArray shown;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(master, buffer, sizeof buffer)) > 0)
        shown.append(buffer, got);
    ::close(master);
    return shown;
}

TEST(CliTerminalTest, ControlCharactersOfNamesAreEscapedOnATerminalAndRawInAPipe)
{
    TempFolder dir;
    const QString name = QStringLiteral("bell\aesc\x1b[31mred\rcr.txt");
    dir.writeFile("f/" + name, "x");
    const QString settings = dir.writeFile("settings/Settings.ini", "[Settings]\n");
    const QStringList list{"list", "--settings", settings, dir.filePath("f")};

    const QByteArray shown = runOnTerminal(list);
    EXPECT_TRUE(shown.startsWith("bell\\x07esc\\x1b[31mred\\x0dcr.txt\t")) << shown.toStdString();
    EXPECT_FALSE(shown.contains('\x1b'));
    EXPECT_FALSE(shown.contains('\a'));
    EXPECT_TRUE(shown.endsWith("\n")) << "lines and fields keep their separators";

    const CliRun piped = runCli(list);
    EXPECT_EQ(piped.exitCode, 0);
    EXPECT_TRUE(piped.out.startsWith(name + "\t"));

    // The rename log, as an apply prints it.
    const QByteArray log =
        runOnTerminal({"apply", "--settings", settings, "--no-history", "--method", "prefix-suffix",
                       "--prefix", "x_", dir.filePath("f")});
    EXPECT_TRUE(log.contains("/f/bell\\x07esc\\x1b[31mred\\x0dcr.txt] -> [")) << log.toStdString();
    EXPECT_FALSE(log.contains('\x1b'));

    // A message on standard error names the path as given.
    const QByteArray refused =
        runOnTerminal({"list", "--settings", settings, dir.filePath("gone\x1b[2J")});
    EXPECT_TRUE(refused.contains("gone\\x1b[2J")) << refused.toStdString();
    EXPECT_FALSE(refused.contains('\x1b'));
}

} // namespace
