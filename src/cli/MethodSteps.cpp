#include "MethodSteps.h"

#include "CommandParser.h"
#include "MethodOptions.h"
#include "engine/MethodTable.h"
#include "engine/Recipe.h"
#include "engine/methods/ListMethod.h"

#include <QFile>

namespace corvane::cli {

using namespace Qt::StringLiterals;

namespace {

const QString kThen = u"--then"_s;

// The method options by name, and whether each takes a value.
struct MethodOptionNames
{
    QStringList flags;
    QStringList valued{u"method"_s, u"names-from"_s, u"names-from-lines"_s};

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

void addRecipeOption(CommandParser &parser)
{
    // Read apart from the parser (see splitSteps); registered so that --help and the
    // completions name it.
    parser.addOption(QCommandLineOption(
        u"then"_s,
        CommandLine::tr(
            "Start the next step: the method options after it make a step of their own.")));
    parser.addOption(QCommandLineOption(
        u"recipe"_s,
        CommandLine::tr("Run the steps of a saved recipe (its name) or of a recipe file."),
        u"NAME|FILE"_s));
}

void addListNameOptions(CommandParser &parser)
{
    parser.addOption(QCommandLineOption(
        u"names-from"_s,
        CommandLine::tr(
            "The list method's new names, separated by NUL bytes (\"-\": standard input)."),
        u"FILE"_s));
    parser.addOption(QCommandLineOption(
        u"names-from-lines"_s,
        CommandLine::tr("The list method's new names, one per line (\"-\": standard input)."),
        u"FILE"_s));
}

namespace {

// One group's method, with the list method's names read from the file its options name.
Result<MethodParameters> groupMethod(const QCommandLineParser &group,
                                     const ProgramSettings &settings)
{
    using Outcome = Result<MethodParameters>;
    Result<MethodParameters> method = methodFromOptions(group, settings);
    if (!method)
        return method;
    const bool nul = group.isSet(u"names-from"_s);
    const bool lines = group.isSet(u"names-from-lines"_s);
    if (method.value().selectedTab != MethodTab::List) {
        if (nul || lines)
            return Outcome::failure(u"--%1 is not an option of the %2 method"_s.arg(
                nul ? u"names-from"_s : u"names-from-lines"_s, group.value(u"method"_s)));
        return method;
    }
    if (nul == lines)
        return Outcome::failure(
            u"the list method takes --names-from FILE or --names-from-lines FILE"_s);
    const QString path = group.value(nul ? u"names-from"_s : u"names-from-lines"_s);
    QFile file;
    const bool opened = path == u"-"_s ? file.open(stdin, QIODevice::ReadOnly)
                                       : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    if (!opened)
        return Outcome::failure(u"%1 cannot be read: %2"_s.arg(path, file.errorString()));
    method.value().list.txtNewNames = listTextFromBytes(file.readAll(), nul);
    return method;
}

Result<MethodParameters> recipeBatch(const QCommandLineParser &parser,
                                     const std::vector<QStringList> &steps,
                                     const ProgramSettings &settings)
{
    using Outcome = Result<MethodParameters>;
    if (parser.isSet(u"method"_s) || !steps.empty())
        return Outcome::failure(u"--recipe takes the place of --method and --then"_s);
    Result<MethodParameters> recipe =
        loadRecipe(recipePath(parser.value(u"recipe"_s)), defaultMethodParameters(settings));
    if (recipe && parser.isSet(u"number-repeats"_s))
        recipe.value().chkNumberRepeats = true;
    return recipe;
}

} // namespace

Result<MethodParameters> batchFromOptions(const QCommandLineParser &parser,
                                          const std::vector<QStringList> &steps,
                                          const ProgramSettings &settings)
{
    using Outcome = Result<MethodParameters>;
    if (parser.isSet(u"recipe"_s))
        return recipeBatch(parser, steps, settings);
    Result<MethodParameters> first = groupMethod(parser, settings);
    if (!first || steps.empty())
        return first;
    MethodParameters batch = first.value();
    batch.steps.push_back(RenameStep{first.value()});
    for (size_t i = 0; i < steps.size(); ++i) {
        CommandParser stepParser(u"step"_s, QString());
        addMethodOptions(stepParser);
        addListNameOptions(stepParser);
        const QString where = u"step %1: "_s.arg(i + 2);
        if (!stepParser.options().parse(QStringList{u"step"_s} + steps[i]))
            return Outcome::failure(where + stepParser.options().errorText());
        Result<MethodParameters> step = groupMethod(stepParser.options(), settings);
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
