#include "MethodSteps.h"

#include "CommandParser.h"
#include "MethodOptions.h"

namespace corvane::cli {

using namespace Qt::StringLiterals;

namespace {

const QString kThen = u"--then"_s;

// The method options by name, and whether each takes a value.
struct MethodOptionNames
{
    QStringList flags;
    QStringList valued{u"method"_s};

    MethodOptionNames()
    {
        for (const MethodOption &option : allMethodOptions())
            (option.valueName.isEmpty() ? flags : valued) << option.name;
    }
};

} // namespace

StepArguments splitSteps(const QStringList &arguments)
{
    StepArguments split;
    const qsizetype firstThen = arguments.indexOf(kThen);
    if (firstThen < 0) {
        split.command = arguments;
        return split;
    }
    const MethodOptionNames names;
    split.command = arguments.first(firstThen);
    bool onlyPositionals = false;
    for (qsizetype i = firstThen; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (onlyPositionals) {
            split.command << argument;
            continue;
        }
        if (argument == kThen) {
            split.steps.emplace_back();
            continue;
        }
        if (argument == u"--"_s) {
            onlyPositionals = true;
            split.command << argument;
            continue;
        }
        const QString name =
            argument.startsWith(u"--"_s) ? argument.mid(2).section(u'=', 0, 0) : QString();
        if (names.flags.contains(name) || names.valued.contains(name)) {
            split.steps.back() << argument;
            if (names.valued.contains(name) && !argument.contains(u'=') && i + 1 < arguments.size())
                split.steps.back() << arguments[++i];
            continue;
        }
        // Listing options, the folder and every other option belong to the command.
        split.command << argument;
    }
    return split;
}

Result<MethodParameters> batchFromOptions(const QCommandLineParser &parser,
                                          const std::vector<QStringList> &steps,
                                          const ProgramSettings &settings)
{
    using Outcome = Result<MethodParameters>;
    Result<MethodParameters> first = methodFromOptions(parser, settings);
    if (!first || steps.empty())
        return first;
    MethodParameters batch = first.value();
    batch.steps.push_back(RenameStep{first.value()});
    for (size_t i = 0; i < steps.size(); ++i) {
        CommandParser stepParser(u"step"_s, QString());
        addMethodOptions(stepParser);
        const QString where = u"step %1: "_s.arg(i + 2);
        if (!stepParser.options().parse(QStringList{u"step"_s} + steps[i]))
            return Outcome::failure(where + stepParser.options().errorText());
        Result<MethodParameters> step = methodFromOptions(stepParser.options(), settings);
        if (!step)
            return Outcome::failure(where + step.error());
        // Numbering the repeats is the batch's, done once on the final names.
        batch.chkNumberRepeats = batch.chkNumberRepeats || step.value().chkNumberRepeats;
        // So are the companions, which follow the final names.
        if (step.value().chkCompanions) {
            batch.chkCompanions = true;
            batch.companionExtensions = step.value().companionExtensions;
        }
        batch.steps.push_back(RenameStep{std::move(step.value())});
    }
    return Outcome::success(std::move(batch));
}

} // namespace corvane::cli
