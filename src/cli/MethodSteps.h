#pragma once

#include "common/Result.h"
#include "engine/MethodParameters.h"

#include <QCommandLineParser>
#include <QStringList>

#include <vector>

namespace corvane {
struct ProgramSettings;
}

namespace corvane::cli {

class CommandParser;

// A command line with steps: "--then" between method option groups. The first group, and
// everything in the later ones that is not a method option (the listing, the folder, other
// options), stay the command's own arguments; each later group's method options make a step.
struct StepArguments
{
    QStringList command;            // what the command's parser reads, its name first
    std::vector<QStringList> steps; // the method options of the second step, the third, ...
};

StepArguments splitSteps(const QStringList &arguments);

// --recipe NAME|FILE, which takes the place of the method options.
void addRecipeOption(CommandParser &parser);
// --names-from FILE and --names-from-lines FILE: the list method's names.
void addListNameOptions(CommandParser &parser);

// The batch the command line describes: the method of the command's own options alone, with
// later steps the steps in order, or a recipe's. A failure is a usage error.
Result<MethodParameters> batchFromOptions(const QCommandLineParser &parser,
                                          const std::vector<QStringList> &steps,
                                          const ProgramSettings &settings);

} // namespace corvane::cli
