#include "CliApp.h"

#include "common/NameBytes.h"

#include <QCoreApplication>
#include <QTextStream>

#include <csignal>
#include <cstdio>

int main(int argc, char *argv[])
{
    // A reader that goes away (a pipe into head) makes writes fail instead of ending the
    // process in the middle of its work: the error is reported, the records stay complete.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("corvane"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    // argc and argv as the application left them, without the options it took for itself.
    return corvane::cli::runCli(corvane::argumentsFromBytes(argc, argv), out, err);
}
