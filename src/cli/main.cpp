#include "CliApp.h"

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
    return corvane::cli::runCli(QCoreApplication::arguments(), out, err);
}
