#include "MethodOptions.h"

#include "CommandParser.h"

#include "common/Translations.h"
#include "engine/MethodField.h"
#include "engine/MethodTable.h"
#include "engine/MethodUnit.h"

#include <algorithm>

namespace corvane::cli {

using namespace Qt::StringLiterals;

namespace {

QString nameOf(const char *option)
{
    return QString::fromLatin1(option);
}

// The field behind an option of the method, or one of every method's.
const MethodField *fieldOf(const MethodUnit &unit, QLatin1StringView option)
{
    if (const MethodField *field = findMethodOption(unit.tab, option))
        return field;
    for (const MethodField &field : everyMethodFields()) {
        if (option == QLatin1StringView(field.option))
            return &field;
    }
    return nullptr;
}

MethodOption optionOf(const MethodField &field)
{
    return {nameOf(field.option), field.valueName ? nameOf(field.valueName) : QString(),
            shownText(field.help), choiceWords(field)};
}

const MethodChoice *choiceOf(const std::vector<MethodChoice> &choices, const QString &method)
{
    for (const MethodChoice &choice : choices) {
        if (QLatin1StringView(choice.variant->name) == method)
            return &choice;
    }
    return nullptr;
}

bool takes(const MethodChoice &choice, const QString &option)
{
    const auto &own = choice.variant->options;
    if (std::any_of(own.begin(), own.end(),
                    [&](const char *name) { return QLatin1StringView(name) == option; }))
        return true;
    const auto every = everyMethodFields();
    return std::any_of(every.begin(), every.end(), [&](const MethodField &field) {
        return QLatin1StringView(field.option) == option;
    });
}

} // namespace

std::vector<MethodChoice> methodChoices()
{
    std::vector<MethodChoice> choices;
    for (const MethodUnit *unit : methodUnits()) {
        for (const MethodVariant &variant : unit->variants)
            choices.push_back({unit, &variant});
    }
    return choices;
}

std::vector<MethodOption> allMethodOptions()
{
    // Methods share an option only as one entry (the same name, text and value).
    std::vector<MethodOption> options;
    const auto add = [&](const MethodField &field) {
        const QString name = nameOf(field.option);
        if (std::none_of(options.begin(), options.end(),
                         [&](const MethodOption &option) { return option.name == name; }))
            options.push_back(optionOf(field));
    };
    for (const MethodField &field : everyMethodFields())
        add(field);
    for (const MethodChoice &choice : methodChoices()) {
        for (const char *option : choice.variant->options)
            add(*fieldOf(*choice.unit, QLatin1StringView(option)));
    }
    return options;
}

void addMethodOptions(CommandParser &parser)
{
    QStringList methods;
    for (const MethodChoice &choice : methodChoices())
        methods << nameOf(choice.variant->name);
    parser.addOption(
        QCommandLineOption(u"method"_s,
                           CommandLine::tr("Rename method: %1.").arg(methods.join(u", "_s)),
                           u"NAME"_s),
        methods);
    for (const MethodOption &option : allMethodOptions()) {
        if (!option.valueName.isEmpty())
            parser.addOption(QCommandLineOption(option.name, option.description, option.valueName),
                             option.choices);
        else
            parser.addOption(QCommandLineOption(option.name, option.description));
    }
}

Result<MethodParameters> methodFromOptions(const QCommandLineParser &parser,
                                           const ProgramSettings &settings)
{
    using Outcome = Result<MethodParameters>;
    if (!parser.isSet(u"method"_s))
        return Outcome::failure(u"--method is required"_s);
    const QString method = parser.value(u"method"_s);
    const std::vector<MethodChoice> choices = methodChoices();
    const MethodChoice *choice = choiceOf(choices, method);
    if (choice == nullptr)
        return Outcome::failure(u"unknown method \"%1\""_s.arg(method));
    QStringList given;
    for (const MethodOption &option : allMethodOptions()) {
        if (!parser.isSet(option.name))
            continue;
        if (!takes(*choice, option.name))
            return Outcome::failure(
                u"--%1 is not an option of the %2 method"_s.arg(option.name, method));
        given << option.name;
    }

    MethodParameters parameters = defaultMethodParameters(settings);
    parameters.selectedTab = choice->unit->tab;
    if (choice->variant->choose)
        choice->variant->choose(parameters, settings);
    // Every value is in the record before any is checked: one field's rule can follow another
    // (the start of a sequence takes no more characters than its padding mask).
    std::vector<std::pair<const MethodField *, QString>> typed;
    for (const QString &name : given) {
        const MethodField &field = *fieldOf(*choice->unit, QLatin1StringView(name.toLatin1()));
        const QString value = field.kind == FieldKind::Flag ? flagText(true) : parser.value(name);
        field.set(parameters, value);
        if (field.kind != FieldKind::Flag)
            typed.emplace_back(&field, value);
    }
    for (const auto &[field, value] : typed) {
        const Result<QString> accepted = acceptFieldValue(*field, parameters, value);
        if (!accepted)
            return Outcome::failure(u"invalid --%1 \"%2\": expected %3"_s.arg(
                nameOf(field->option), value, accepted.error()));
        field->set(parameters, accepted.value());
    }
    if (choice->variant->finish) {
        const Status finished = choice->variant->finish(parameters, given);
        if (!finished)
            return Outcome::failure(finished.error());
    }
    return Outcome::success(std::move(parameters));
}

} // namespace corvane::cli
