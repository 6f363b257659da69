#include "RecipeCommand.h"

#include "CommandParser.h"
#include "CommandRun.h"
#include "MethodOptions.h"
#include "MethodSteps.h"
#include "common/JsonObject.h"
#include "engine/MethodTab.h"
#include "engine/MethodTable.h"
#include "engine/Recipe.h"
#include "engine/StepSummary.h"

#include <QFile>

namespace corvane::cli {

using namespace Qt::StringLiterals;

namespace {

// Parses the arguments and reads the settings; an exit status when the command ends there.
std::optional<int> parseAndLoad(CommandParser &parser, const QStringList &arguments,
                                QTextStream &out, QTextStream &err)
{
    if (const auto exit = parser.parse(arguments, out, err))
        return exit;
    if (!parser.loadSettings(err))
        return ExitUsage;
    return std::nullopt;
}

void addNamePositional(CommandParser &parser)
{
    parser.addPositional(u"NAME"_s, CommandLine::tr("The recipe's name."));
}

void configureList(CommandParser &parser)
{
    parser.addOption(QCommandLineOption(
        u"json"_s, CommandLine::tr("Print one JSON object per line instead of the names.")));
}

void configureSave(CommandParser &parser)
{
    addNamePositional(parser);
    addRecipeOption(parser);
    addMethodOptions(parser);
    addListNameOptions(parser);
}

// The one NAME a command takes, or a usage error.
std::optional<QString> onlyName(const CommandParser &parser, QTextStream &err, int &exit)
{
    const QStringList names = parser.positionals();
    if (names.size() != 1) {
        exit = parser.usageError(CommandLine::tr("one recipe NAME is required"), err);
        return std::nullopt;
    }
    if (const Status named = checkRecipeName(names.first()); !named) {
        exit = parser.usageError(named.error(), err);
        return std::nullopt;
    }
    return names.first();
}

int runList(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    CommandParser parser(recipeListCommand);
    if (const auto exit = parseAndLoad(parser, arguments, out, err))
        return *exit;
    const bool json = parser.options().isSet(u"json"_s);
    for (const QString &name : savedRecipeNames()) {
        if (!json) {
            out << name << u'\n';
            continue;
        }
        const QString path = recipePath(name);
        JsonObject line;
        line.add(u"name", name).add(u"path", path);
        const Result<MethodParameters> recipe =
            loadRecipe(path, defaultMethodParameters(parser.settings()));
        if (recipe) {
            QStringList steps;
            for (const RenameStep &step : recipe.value().steps)
                steps << JsonObject()
                             .add(u"method", tabCaption(step.parameters.selectedTab))
                             .add(u"summary", stepSummary(step.parameters))
                             .add(u"enabled", step.enabled)
                             .text();
            line.addRaw(u"steps", QString(u'[' + steps.join(u", "_s) + u']')).addNull(u"error");
        } else {
            line.addNull(u"steps").add(u"error", recipe.error());
        }
        writeJsonLine(out, line);
    }
    return ExitOk;
}

int runShow(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    CommandParser parser(recipeShowCommand);
    if (const auto exit = parseAndLoad(parser, arguments, out, err))
        return *exit;
    if (parser.positionals().size() != 1)
        return parser.usageError(CommandLine::tr("one recipe NAME or FILE is required"), err);
    const QString path = recipePath(parser.positionals().first());
    const Result<MethodParameters> recipe =
        loadRecipe(path, defaultMethodParameters(parser.settings()));
    if (!recipe) {
        err << u"corvane-cli: "_s << recipe.error() << u'\n';
        return ExitUsage;
    }
    QFile file(path);
    (void)file.open(QIODevice::ReadOnly);
    out << QString::fromUtf8(file.readAll());
    return ExitOk;
}

int runSave(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    CommandParser parser(recipeSaveCommand);
    const StepArguments split = splitSteps(arguments);
    if (const auto exit = parseAndLoad(parser, split.command, out, err))
        return *exit;
    int exit = ExitUsage;
    const std::optional<QString> name = onlyName(parser, err, exit);
    if (!name)
        return exit;
    Result<MethodParameters> batch =
        batchFromOptions(parser.options(), split.steps, parser.settings());
    if (!batch)
        return parser.usageError(batch.error(), err);
    const Status saved = saveRecipe(recipePath(*name), *name, batch.value());
    if (!saved) {
        err << u"corvane-cli: "_s << saved.error() << u'\n';
        return ExitSomeFailed;
    }
    out << recipePath(*name) << u'\n';
    return ExitOk;
}

int runDelete(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    CommandParser parser(recipeDeleteCommand);
    if (const auto exit = parseAndLoad(parser, arguments, out, err))
        return *exit;
    int exit = ExitUsage;
    const std::optional<QString> name = onlyName(parser, err, exit);
    if (!name)
        return exit;
    QFile file(recipePath(*name));
    if (!file.exists()) {
        err << u"corvane-cli: "_s << CommandLine::tr("there is no recipe \"%1\"").arg(*name)
            << u'\n';
        return ExitUsage;
    }
    if (!file.remove()) {
        err << u"corvane-cli: "_s
            << CommandLine::tr("the recipe \"%1\" cannot be deleted: %2")
                   .arg(*name, file.errorString())
            << u'\n';
        return ExitSomeFailed;
    }
    return ExitOk;
}

} // namespace

const CommandEntry recipeListCommand{u"recipe list",
                                     QT_TRANSLATE_NOOP("CommandLine", "Lists the saved recipes."),
                                     configureList, runList};
const CommandEntry recipeShowCommand{
    u"recipe show", QT_TRANSLATE_NOOP("CommandLine", "Prints a recipe's file."),
    [](CommandParser &parser) {
        parser.addPositional(u"NAME"_s, CommandLine::tr("The recipe's name or file."));
    },
    runShow};
const CommandEntry recipeSaveCommand{
    u"recipe save",
    QT_TRANSLATE_NOOP(
        "CommandLine",
        "Saves the steps of --recipe FILE, or of the method options (with --then), under a name."),
    configureSave, runSave};
const CommandEntry recipeDeleteCommand{
    u"recipe delete", QT_TRANSLATE_NOOP("CommandLine", "Deletes a saved recipe."),
    [](CommandParser &parser) { addNamePositional(parser); }, runDelete};

} // namespace corvane::cli
