#pragma once

#include "settings/ProgramSettings.h"

#include <QCommandLineParser>
#include <QStringList>
#include <QTextStream>

#include <optional>

namespace corvane::cli {

// A command's option parser with what every command shares: --help and --settings FILE.
class CommandParser
{
public:
    CommandParser(const QString &command, const QString &description);

    QCommandLineParser &options() { return m_parser; }
    const QCommandLineParser &options() const { return m_parser; }
    void addPositional(const QString &name, const QString &description);

    // Parses the command's arguments (arguments[0] is the command's name). Returns an exit
    // status when the command must end here (--help, or a usage error already reported).
    std::optional<int> parse(const QStringList &arguments, QTextStream &out, QTextStream &err);
    QStringList positionals() const { return m_parser.positionalArguments(); }

    // Reports a usage error with the command's synopsis; returns the exit status for it.
    int usageError(const QString &message, QTextStream &err) const;

    // Reads the settings file (--settings, or the program's own); on failure writes the
    // message to err and returns false.
    bool loadSettings(QTextStream &err);
    const ProgramSettings &settings() const { return m_settings; }

private:
    QString m_command;
    QCommandLineParser m_parser;
    ProgramSettings m_settings;
};

} // namespace corvane::cli
