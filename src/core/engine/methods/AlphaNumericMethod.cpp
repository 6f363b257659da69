#include "engine/methods/AlphaNumericMethod.h"

#include "engine/ArgumentConversion.h"
#include "engine/FieldRules.h"
#include "engine/MethodContext.h"
#include "engine/MethodParameters.h"
#include "engine/ParameterValidation.h"
#include "engine/methods/NumberingAlphabetic.h"
#include "engine/methods/NumberingNumeric.h"
#include "engine/methods/ParameterLines.h"
#include "settings/ProgramSettings.h"

namespace corvane {

namespace {

// The padding mask also bounds the length of the start and step fields.
ValidationResult validate(MethodParameters &parameters)
{
    ValidationResult result;
    AlphaNumericParameters &a = parameters.alphaNumeric;
    if (a.txtPadding.isEmpty())
        return result;
    const qsizetype length = a.txtPadding.size();
    if (a.txtStartWith.size() > length) {
        a.txtStartWith.truncate(length);
        result.corrections << QStringLiteral("txtStartWith");
    }
    if (a.txtIncrement.size() > length) {
        a.txtIncrement.truncate(length);
        result.corrections << QStringLiteral("txtIncrement");
    }
    return result;
}

Status run(MethodContext &context, const Id3MaskNames *)
{
    const AlphaNumericParameters &a = context.parameters.alphaNumeric;
    const QString one = QStringLiteral("1");
    if (!a.optAlphabetic) {
        const auto start = toDecimalArgument(orDefault(a.txtStartWith, one));
        if (!start)
            return context.fail(start.error());
        const auto step = toDecimalArgument(orDefault(a.txtIncrement, one));
        if (!step)
            return context.fail(step.error());
        return GenerateNumericNames(context, start.value(), step.value(), a.txtPadding,
                                    a.optDecrement);
    }
    const auto step = toInteger16Argument(orDefault(a.txtIncrement, one));
    if (!step)
        return context.fail(step.error());
    return GenerateAlphabeticNames(context, a.txtStartWith.trimmed(), step.value(), a.txtPadding,
                                   a.optDecrement);
}

QString logLines(const MethodParameters &parameters)
{
    const AlphaNumericParameters &p = parameters.alphaNumeric;
    QString lines;
    appendSequenceLine(lines, QLatin1String("Increment/Decrement : "),
                       incrementOrDecrement(p.optDecrement));
    appendSequenceLine(lines, QLatin1String("Numeric/Alphabetic : "),
                       p.optAlphabetic ? QStringLiteral("Alphabetic") : QStringLiteral("Numeric"));
    appendSequenceLine(lines, QLatin1String("Padding Mask : "), p.txtPadding);
    appendSequenceLine(lines, QLatin1String("Start With : "), p.txtStartWith);
    appendSequenceLine(lines, stepLabel(p.optDecrement), p.txtIncrement);
    appendSequenceLine(lines, QLatin1String("Insert Before : "), yesNo(p.chkInsertBefore));
    appendSequenceLine(lines, QLatin1String("Insert After : "), yesNo(p.chkInsertAfter));
    return lines;
}

QString summary(const MethodParameters &parameters)
{
    const AlphaNumericParameters &p = parameters.alphaNumeric;
    QString line =
        (p.optAlphabetic ? QStringLiteral("Letters from ") : QStringLiteral("Numbers from ")) +
        p.txtStartWith;
    if (!p.txtIncrement.isEmpty() && p.txtIncrement != QLatin1String("1"))
        line += (p.optDecrement ? QStringLiteral(" down by ") : QStringLiteral(" up by ")) +
                p.txtIncrement;
    else if (p.optDecrement)
        line += QStringLiteral(" down");
    if (!p.txtPadding.isEmpty())
        line += QStringLiteral(", padding ") + quotedText(p.txtPadding);
    if (p.chkInsertBefore && p.chkInsertAfter)
        line += QStringLiteral(", around the name");
    else if (p.chkInsertBefore)
        line += QStringLiteral(", after the name");
    else if (p.chkInsertAfter)
        line += QStringLiteral(", before the name");
    return line;
}

using A = AlphaNumericParameters;
constexpr auto kPart = &MethodParameters::alphaNumeric;

// The start and step take no more characters than the padding mask has (none when it is empty).
int paddingLength(const MethodParameters &p)
{
    return static_cast<int>(p.alphaNumeric.txtPadding.size());
}

const MethodField kFields[] = {
    {.objectName = "optAlphabetic",
     .kind = FieldKind::Flag,
     .recipeKey = "Alphabetic",
     .get = flagOf<kPart, &A::optAlphabetic>,
     .set = setFlagOf<kPart, &A::optAlphabetic>},
    {.objectName = "optDecrement",
     .kind = FieldKind::Flag,
     .recipeKey = "Decrement",
     .option = "decrement",
     .help = QT_TRANSLATE_NOOP("corvane", "Count down instead of up."),
     .get = flagOf<kPart, &A::optDecrement>,
     .set = setFlagOf<kPart, &A::optDecrement>},
    {.objectName = "txtStartWith",
     .kind = FieldKind::Number,
     .recipeKey = "StartWith",
     .option = "start",
     .valueName = "TEXT",
     .help = QT_TRANSLATE_NOOP("corvane",
                               "First value of a numeric or alphabetic sequence (Start With)."),
     .ruleFor =
         [](const MethodParameters &p) {
             return fieldRule::startWith(p.alphaNumeric.optAlphabetic);
         },
     .lengthFor = paddingLength,
     .minimum = 0,
     .maximum = 99999,
     .get = textOf<kPart, &A::txtStartWith>,
     .set = setTextOf<kPart, &A::txtStartWith>,
     .defaultFor = [](const ProgramSettings &settings,
                      QDate) { return QString::number(settings.MinNumVal); }},
    {.objectName = "txtIncrement",
     .kind = FieldKind::Number,
     .recipeKey = "Increment",
     .option = "step",
     .valueName = "TEXT",
     .help = QT_TRANSLATE_NOOP("corvane", "Step of the sequence or of the date (Increment by)."),
     .ruleFor =
         [](const MethodParameters &p) {
             return fieldRule::increment(p.alphaNumeric.optAlphabetic);
         },
     .lengthFor = paddingLength,
     .minimum = 1,
     .maximum = 99999,
     .get = textOf<kPart, &A::txtIncrement>,
     .set = setTextOf<kPart, &A::txtIncrement>,
     .defaultValue = "1"},
    {.objectName = "txtPadding",
     .kind = FieldKind::Text,
     .recipeKey = "Padding",
     .option = "padding",
     .valueName = "MASK",
     .help = QT_TRANSLATE_NOOP("corvane", "Padding mask of the sequence value."),
     .rule = fieldRule::nameText,
     .get = textOf<kPart, &A::txtPadding>,
     .set = setTextOf<kPart, &A::txtPadding>},
    {.objectName = "chkInsertBefore",
     .kind = FieldKind::Flag,
     .recipeKey = "InsertBefore",
     .option = "insert-before",
     .help = QT_TRANSLATE_NOOP("corvane", "Put the old name before the sequence value."),
     .get = flagOf<kPart, &A::chkInsertBefore>,
     .set = setFlagOf<kPart, &A::chkInsertBefore>},
    {.objectName = "chkInsertAfter",
     .kind = FieldKind::Flag,
     .recipeKey = "InsertAfter",
     .option = "insert-after",
     .help = QT_TRANSLATE_NOOP("corvane", "Put the old name after the sequence value."),
     .get = flagOf<kPart, &A::chkInsertAfter>,
     .set = setFlagOf<kPart, &A::chkInsertAfter>},
    resetOnEachFolderField,
};

} // namespace

void chooseSequenceKind(AlphaNumericParameters &p, bool alphabetic, const ProgramSettings &settings)
{
    p.optAlphabetic = alphabetic;
    p.txtStartWith = alphabetic ? settings.MinAlphVal : QString::number(settings.MinNumVal);
    oneWhenEmpty(p.txtIncrement);
}

namespace {

const char *const kOptions[] = {"start",         "step",         "padding",          "decrement",
                                "insert-before", "insert-after", "reset-each-folder"};

const MethodVariant kVariants[] = {
    {"numeric", kOptions,
     [](MethodParameters &p, const ProgramSettings &settings) {
         chooseSequenceKind(p.alphaNumeric, false, settings);
     }},
    {"alphabetic", kOptions,
     [](MethodParameters &p, const ProgramSettings &settings) {
         chooseSequenceKind(p.alphaNumeric, true, settings);
     }},
};

} // namespace

const MethodUnit alphaNumericMethod{.tab = MethodTab::AlphaNumeric,
                                    .key = "AlphaNumeric",
                                    .caption = QT_TRANSLATE_NOOP("corvane", "AlphaNumeric"),
                                    .resetOnEachFolderCaption =
                                        QT_TRANSLATE_NOOP("corvane", "Reset Number on each folder"),
                                    .validate = validate,
                                    .run = run,
                                    .logLines = logLines,
                                    .summary = summary,
                                    .fields = kFields,
                                    .variants = kVariants};

} // namespace corvane
