#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Runs the built corvane-cli as a script would, and keeps what it printed.
struct CliRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

// input, when given, is the program's standard input.
inline CliRun
runCli(const QStringList &arguments, const QString &workingFolder = {},
       const QByteArray &input = {},
       const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start(QStringLiteral(CORVANE_CLI_PATH), arguments);
    process.waitForStarted(120000);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(120000);
    CliRun run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}
