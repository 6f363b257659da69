#include "MethodOptions.h"

#include "CommandParser.h"

#include "methods/AlphaNumericOptions.h"
#include "methods/DateOptions.h"
#include "methods/GeneralOptions.h"
#include "methods/Id3TagOptions.h"
#include "methods/InsertDeleteOptions.h"
#include "methods/PrefixSuffixOptions.h"
#include "methods/ReplaceRemoveOptions.h"
#include "methods/SharedOptions.h"

#include <algorithm>

namespace corvane::cli {

using namespace Qt::StringLiterals;

namespace {

const MethodOptionBlock *const kBlocks[] = {
    &numericOptions, &alphabeticOptions,   &insertOptions, &deleteOptions,  &replaceOptions,
    &removeOptions,  &prefixSuffixOptions, &dateOptions,   &generalOptions, &id3MaskOptions};

QString nameOf(const MethodOption &option)
{
    return QString::fromLatin1(option.name);
}

// "a, b or c"
QString spelledChoices(const QStringList &choices)
{
    if (choices.size() < 2)
        return choices.join(QString());
    return choices.first(choices.size() - 1).join(u", "_s) + u" or "_s + choices.last();
}

const MethodOptionBlock *blockOf(const QString &method)
{
    for (const MethodOptionBlock *block : kBlocks) {
        if (QLatin1String(block->method) == method)
            return block;
    }
    return nullptr;
}

// Options of every method, apart from the blocks.
const MethodOption *const kEveryMethod[] = {&numberRepeatsOption, &companionsOption,
                                            &companionExtensionsOption};

bool takes(const MethodOptionBlock &block, const MethodOption &option)
{
    return std::find(block.options.begin(), block.options.end(), &option) != block.options.end() ||
           std::find(std::begin(kEveryMethod), std::end(kEveryMethod), &option) !=
               std::end(kEveryMethod);
}

} // namespace

bool MethodOptionValues::isSet(const MethodOption &option) const
{
    return m_parser.isSet(nameOf(option));
}

QString MethodOptionValues::value(const MethodOption &option) const
{
    return m_parser.value(nameOf(option));
}

void MethodOptionValues::take(const MethodOption &option, QString &field) const
{
    if (isSet(option))
        field = value(option);
}

Status MethodOptionValues::takeText(const MethodOption &option, InputRule rule,
                                    QString &field) const
{
    if (!isSet(option))
        return Status::success();
    const QString typed = value(option);
    const QString ruled = applyInputRule(rule, typed);
    // Only lowering is a change the field makes silently; a dropped character is a refusal.
    if (ruled.size() != typed.size())
        return invalid(option, inputRuleExpectation(rule));
    field = ruled;
    return Status::success();
}

Status MethodOptionValues::takeItem(const MethodOption &option, const QStringList &items,
                                    QString &field) const
{
    if (!isSet(option))
        return Status::success();
    const QString word = value(option).toLower();
    for (const QString &item : items) {
        if (item.toLower() == word || item.section(u' ', 0, 0).toLower() == word) {
            field = item;
            return Status::success();
        }
    }
    return invalid(option, spelledChoices(option.choices()));
}

Status MethodOptionValues::takeExactItem(const MethodOption &option, const QStringList &items,
                                         QString &field) const
{
    if (!isSet(option))
        return Status::success();
    if (!items.contains(value(option)))
        return invalid(option, spelledChoices(option.choices()));
    field = value(option);
    return Status::success();
}

Status MethodOptionValues::invalid(const MethodOption &option, const QString &expected) const
{
    return Status::failure(
        u"invalid --%1 \"%2\": expected %3"_s.arg(nameOf(option), value(option), expected));
}

std::span<const MethodOptionBlock *const> methodOptionBlocks()
{
    return kBlocks;
}

std::vector<const MethodOption *> allMethodOptions()
{
    // Methods share an option only as one entry (the same name, text and value).
    std::vector<const MethodOption *> options(std::begin(kEveryMethod), std::end(kEveryMethod));
    for (const MethodOptionBlock *block : kBlocks) {
        for (const MethodOption *option : block->options) {
            if (std::find(options.begin(), options.end(), option) == options.end())
                options.push_back(option);
        }
    }
    return options;
}

void addMethodOptions(CommandParser &parser)
{
    QStringList methods;
    for (const MethodOptionBlock *block : kBlocks)
        methods << QString::fromLatin1(block->method);
    parser.addOption(QCommandLineOption(u"method"_s,
                                        u"Rename method: "_s + methods.join(u", "_s) + u'.',
                                        u"NAME"_s),
                     methods);
    for (const MethodOption *option : allMethodOptions()) {
        const QString description = QString::fromLatin1(option->description);
        const QStringList choices = option->choices ? option->choices() : QStringList();
        if (option->valueName != nullptr)
            parser.addOption(QCommandLineOption(nameOf(*option), description,
                                                QString::fromLatin1(option->valueName)),
                             choices);
        else
            parser.addOption(QCommandLineOption(nameOf(*option), description));
    }
}

Result<MethodParameters> methodFromOptions(const QCommandLineParser &parser,
                                           const ProgramSettings &settings)
{
    using Outcome = Result<MethodParameters>;
    if (!parser.isSet(u"method"_s))
        return Outcome::failure(u"--method is required"_s);
    const QString method = parser.value(u"method"_s);
    const MethodOptionBlock *block = blockOf(method);
    if (block == nullptr)
        return Outcome::failure(u"unknown method \"%1\""_s.arg(method));
    for (const MethodOption *option : allMethodOptions()) {
        if (parser.isSet(nameOf(*option)) && !takes(*block, *option))
            return Outcome::failure(
                u"--%1 is not an option of the %2 method"_s.arg(nameOf(*option), method));
    }

    MethodParameters parameters = defaultMethodParameters(settings);
    const MethodOptionValues values(parser);
    const Status filled = block->fill(values, parameters, settings);
    if (!filled)
        return Outcome::failure(filled.error());
    parameters.chkNumberRepeats = values.isSet(numberRepeatsOption);
    parameters.chkCompanions = values.isSet(companionsOption);
    if (values.isSet(companionExtensionsOption)) {
        const Result<QStringList> extensions =
            parseCompanionExtensions(values.value(companionExtensionsOption));
        if (!extensions)
            return Outcome::failure(u"invalid --companion-extensions: "_s + extensions.error());
        parameters.companionExtensions = extensions.value();
    }
    return Outcome::success(std::move(parameters));
}

} // namespace corvane::cli
