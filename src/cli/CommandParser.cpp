#include "CommandParser.h"

#include "CommandRun.h"
#include "settings/LoadSettings.h"
#include "settings/SettingsLocation.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace corvane::cli {

using namespace Qt::StringLiterals;

CommandParser::CommandParser(const QString &command, const QString &description)
    : m_command(command), m_description(description)
{
    m_parser.setApplicationDescription(description);
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = m_parser.addHelpOption();
    m_optionList.push_back({help.names(), {}, help.description(), {}});
    // The help option brings a second one along.
    m_optionList.push_back(
        {{u"help-all"_s}, {}, u"Displays help including Qt specific options."_s, {}});
    addOption(QCommandLineOption(
        u"settings"_s, CommandLine::tr("The settings file to read instead of the program's own."),
        u"FILE"_s));
}

CommandParser::CommandParser(const CommandEntry &entry)
    : CommandParser(QString::fromUtf16(entry.name), CommandLine::tr(entry.description))
{
    entry.configure(*this);
}

void CommandParser::addOption(const QCommandLineOption &option, const QStringList &choices)
{
    m_parser.addOption(option);
    m_optionList.push_back({option.names(), option.valueName(), option.description(), choices});
}

void CommandParser::addPositional(const QString &name, const QString &description,
                                  const QStringList &choices)
{
    m_parser.addPositionalArgument(name, description);
    m_positionalList.push_back({name, description, choices});
}

std::optional<int> CommandParser::parse(const QStringList &arguments, QTextStream &out,
                                        QTextStream &err)
{
    // arguments[0], the command's name, stands where QCommandLineParser expects the program.
    if (!m_parser.parse(arguments))
        return usageError(m_parser.errorText(), err);
    if (m_parser.isSet(u"help"_s)) {
        // The parser names the program as it was started (a full path, perhaps) and not the
        // command: the usage line says what to type instead.
        // The parser's own words, in the user's language: "Usage: %1 [options]".
        QString help = m_parser.helpText();
        const QString usage =
            QCoreApplication::translate("QCommandLineParser", "Usage: %1").section(u"%1"_s, 0, 0);
        const QString optionsWord =
            u' ' + QCoreApplication::translate("QCommandLineParser", "[options]");
        const qsizetype options = help.indexOf(optionsWord);
        if (help.startsWith(usage) && options > usage.size() &&
            !help.first(options).contains(u'\n'))
            help.replace(usage.size(), options - usage.size(), u"corvane-cli "_s + m_command);
        out << help;
        return ExitOk;
    }
    return std::nullopt;
}

int CommandParser::usageError(const QString &message, QTextStream &err) const
{
    err << u"corvane-cli "_s << m_command << u": "_s << message << u'\n'
        << CommandLine::tr("Try \"corvane-cli %1 --help\".").arg(m_command) << u'\n';
    return ExitUsage;
}

bool CommandParser::loadSettings(QTextStream &err)
{
    QString path = settingsFilePath();
    if (m_parser.isSet(u"settings"_s)) {
        path = m_parser.value(u"settings"_s);
        // A file named on purpose that is not there is a typing error, not a wish for defaults.
        const QFileInfo info(path);
        if (!info.isFile()) {
            err << u"corvane-cli: "_s
                << (info.isDir()    ? CommandLine::tr("settings file %1 is a folder, not a file")
                    : info.exists() ? CommandLine::tr("settings file %1 is not a regular file")
                                    : CommandLine::tr("settings file %1 does not exist"))
                       .arg(path)
                << u'\n';
            return false;
        }
    }
    LoadedSettings loaded = LoadSettings(path);
    if (!loaded.fileStatus.ok()) {
        err << u"corvane-cli: "_s
            << CommandLine::tr("cannot read the settings file %1").arg(loaded.fileStatus.error())
            << u'\n';
        return false;
    }
    if (!loaded.status.ok()) {
        err << QString(loaded.status.error()).replace(u"\r\n"_s, u"\n"_s) << u'\n';
        return false;
    }
    m_settings = std::move(loaded.settings);
    return true;
}

} // namespace corvane::cli
