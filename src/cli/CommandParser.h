#pragma once

#include "CommandEntry.h"
#include "settings/ProgramSettings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <optional>
#include <vector>

namespace corvane::cli {

// The command line's texts for people (help, messages) in the user's language; what programs
// read (JSON, the rename log, the journal) is made in English by core.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// An option as a command registered it, for the shell completions: they are made from these,
// so they offer exactly what the parser takes.
struct CommandOption
{
    QStringList names;
    QString valueName; // empty for a flag
    QString description;
    QStringList choices; // the words the value may be; empty for free text, a file or a folder
};

struct CommandPositional
{
    QString name; // "DIR" for a folder, otherwise a file
    QString description;
    QStringList choices; // the words it may be; empty for a file or a folder
};

// A command's option parser with what every command shares: --help and --settings FILE.
class CommandParser
{
public:
    CommandParser(const QString &command, const QString &description);
    // The command's own parser, its options registered.
    explicit CommandParser(const CommandEntry &entry);

    // Options are added here, never on options() directly, so the completions know them.
    void addOption(const QCommandLineOption &option, const QStringList &choices = {});
    QCommandLineParser &options() { return m_parser; }
    const QCommandLineParser &options() const { return m_parser; }
    void addPositional(const QString &name, const QString &description,
                       const QStringList &choices = {});

    const QString &command() const { return m_command; }
    const QString &description() const { return m_description; }
    const std::vector<CommandOption> &optionList() const { return m_optionList; }
    const std::vector<CommandPositional> &positionalList() const { return m_positionalList; }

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
    QString m_description;
    QCommandLineParser m_parser;
    std::vector<CommandOption> m_optionList;
    std::vector<CommandPositional> m_positionalList;
    ProgramSettings m_settings;
};

} // namespace corvane::cli
