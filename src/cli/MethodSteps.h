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

// A command line with steps: "--then" between method option groups. The first group, and
// everything in the later ones that is not a method option (the listing, the folder, other
// options), stay the command's own arguments; each later group's method options make a step.
struct StepArguments
{
    QStringList command;            // what the command's parser reads, its name first
    std::vector<QStringList> steps; // the method options of the second step, the third, ...
};

StepArguments splitSteps(const QStringList &arguments);

// The batch the command line describes: the method of the command's own options alone, or
// with later steps the steps in order. A failure is a usage error.
Result<MethodParameters> batchFromOptions(const QCommandLineParser &parser,
                                          const std::vector<QStringList> &steps,
                                          const ProgramSettings &settings);

} // namespace corvane::cli
