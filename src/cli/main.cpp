#include "CliApp.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("corvane"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    return corvane::cli::runCli(QCoreApplication::arguments(), out, err);
}
