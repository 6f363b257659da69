#include "TempFolder.h"

#include <QProcess>
#include <gtest/gtest.h>

using corvane::test::TempFolder;

namespace {

struct FullRun
{
    int exitCode = -1;
    QString err;
};

// Standard output goes to a device that refuses every write, as a full disk does.
FullRun runIntoFullDevice(const QStringList &arguments)
{
    QProcess process;
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(CORVANE_CLI_PATH), arguments);
    process.waitForFinished(120000);
    FullRun run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace

TEST(CliOutputTest, OutputThatCannotBeWrittenIsNotASuccess)
{
    TempFolder dir;
    dir.writeFile("a.txt");

    const QStringList commands[] = {
        {"list", dir.path()},
        {"preview", "--method", "prefix-suffix", "--prefix", "x", dir.path()},
        {"--help"},
        // The renames happen, but their log is lost.
        {"apply", "--method", "prefix-suffix", "--prefix", "x", dir.path()},
    };
    for (const QStringList &arguments : commands) {
        const FullRun run = runIntoFullDevice(arguments);
        EXPECT_EQ(run.exitCode, 1) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains("cannot write the output")) << run.err.toStdString();
    }
    EXPECT_TRUE(dir.exists("xa.txt"));
}
