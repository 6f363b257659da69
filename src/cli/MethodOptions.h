#pragma once

#include "common/Result.h"
#include "common/Status.h"
#include "engine/InputRules.h"
#include "engine/MethodParameters.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <span>
#include <vector>

namespace corvane {
struct ProgramSettings;
}

namespace corvane::cli {

class CommandParser;

// One option of a rename method, as --help shows it and a completion offers it.
struct MethodOption
{
    const char *name;
    const char *valueName; // nullptr for a flag
    const char *description;
    QStringList (*choices)() = nullptr; // the words the value may be; nullptr for free text
};

// What a method's option block reads the command line through.
class MethodOptionValues
{
public:
    explicit MethodOptionValues(const QCommandLineParser &parser) : m_parser(parser) {}

    bool isSet(const MethodOption &option) const;
    QString value(const MethodOption &option) const;
    // The field takes the value as typed when the option is given.
    void take(const MethodOption &option, QString &field) const;
    // The same for text the window's field types under an input rule: a value with a character
    // the field would not take is refused; letters the field lowers are lowered.
    Status takeText(const MethodOption &option, InputRule rule, QString &field) const;
    // The field takes the window's list item that the typed word names: the item in lower case
    // or its first word ("upper" for "Upper Case").
    Status takeItem(const MethodOption &option, const QStringList &items, QString &field) const;
    // The field takes the typed text, which must be one of the items as the list spells it.
    Status takeExactItem(const MethodOption &option, const QStringList &items,
                         QString &field) const;
    // "invalid --NAME "VALUE": expected EXPECTED"
    Status invalid(const MethodOption &option, const QString &expected) const;

private:
    const QCommandLineParser &m_parser;
};

// A value of --method: the options it takes and how they fill the parameter record, which
// starts at a fresh window's defaults. fill selects the tab and sets what the options say,
// exactly as the window's controls would hold it (values as typed).
struct MethodOptionBlock
{
    const char *method; // "numeric", ...
    std::span<const MethodOption *const> options;
    Status (*fill)(const MethodOptionValues &values, MethodParameters &parameters,
                   const ProgramSettings &settings);
};

// The methods in the order --help names them: the one table of the method blocks.
std::span<const MethodOptionBlock *const> methodOptionBlocks();
// Every method option once, in the order --help lists them (their first use in the blocks).
std::vector<const MethodOption *> allMethodOptions();

// The --method option and every method parameter, registered on a command's parser.
void addMethodOptions(CommandParser &parser);

// The parameter record the options describe; a failure is a usage error (no --method, an
// unknown method, an option of another method, a value no field could hold).
Result<MethodParameters> methodFromOptions(const QCommandLineParser &parser,
                                           const ProgramSettings &settings);

} // namespace corvane::cli
