#pragma once

#include "common/Result.h"
#include "engine/MethodParameters.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <vector>

namespace corvane {
struct MethodField;
struct MethodUnit;
struct MethodVariant;
struct ProgramSettings;
} // namespace corvane

namespace corvane::cli {

class CommandParser;

// One option of a rename method, as --help shows it and a completion offers it: made from the
// description of the field it sets.
struct MethodOption
{
    QString name;
    QString valueName; // empty for a flag
    QString description;
    QStringList choices; // the words the value may be; empty for free text
};

// A value of --method, as the methods' descriptions name them, in the order of the tab strip.
struct MethodChoice
{
    const MethodUnit *unit;
    const MethodVariant *variant;
};
std::vector<MethodChoice> methodChoices();
// Every method option once, in the order --help lists them (their first use in the methods).
std::vector<MethodOption> allMethodOptions();

// The --method option and every method parameter, registered on a command's parser.
void addMethodOptions(CommandParser &parser);

// The parameter record the options describe, starting at a fresh window's defaults and set as
// the window's controls would hold it; a failure is a usage error (no --method, an unknown
// method, an option of another method, a value the window's field would not take).
Result<MethodParameters> methodFromOptions(const QCommandLineParser &parser,
                                           const ProgramSettings &settings);

} // namespace corvane::cli
