#include "CommandParser.h"

#include "CliApp.h"
#include "settings/LoadSettings.h"
#include "settings/SettingsLocation.h"

#include <QFileInfo>

namespace corvane::cli {

using namespace Qt::StringLiterals;

CommandParser::CommandParser(const QString &command, const QString &description)
    : m_command(command)
{
    m_parser.setApplicationDescription(description);
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.addHelpOption();
    m_parser.addOption(QCommandLineOption(
        u"settings"_s, u"The settings file to read instead of the program's own."_s, u"FILE"_s));
}

void CommandParser::addPositional(const QString &name, const QString &description)
{
    m_parser.addPositionalArgument(name, description);
}

std::optional<int> CommandParser::parse(const QStringList &arguments, QTextStream &out,
                                        QTextStream &err)
{
    // arguments[0], the command's name, stands where QCommandLineParser expects the program.
    if (!m_parser.parse(arguments))
        return usageError(m_parser.errorText(), err);
    if (m_parser.isSet(u"help"_s)) {
        out << m_parser.helpText().replace(u"corvane-cli [options]"_s,
                                           u"corvane-cli "_s + m_command + u" [options]"_s);
        return ExitOk;
    }
    return std::nullopt;
}

int CommandParser::usageError(const QString &message, QTextStream &err) const
{
    err << u"corvane-cli "_s << m_command << u": "_s << message << u'\n' << u"Try \"corvane-cli "_s
        << m_command << u" --help\".\n"_s;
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
            err << u"corvane-cli: settings file "_s << path
                << (info.isDir()    ? u" is a folder, not a file\n"_s
                    : info.exists() ? u" is not a regular file\n"_s
                                    : u" does not exist\n"_s);
            return false;
        }
    }
    LoadedSettings loaded = LoadSettings(path);
    if (!loaded.fileStatus.ok()) {
        err << u"corvane-cli: cannot read the settings file "_s << loaded.fileStatus.error()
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
