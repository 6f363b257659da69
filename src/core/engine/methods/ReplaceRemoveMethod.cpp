#include "engine/methods/ReplaceRemoveMethod.h"

#include "common/Translations.h"
#include "engine/ArgumentConversion.h"
#include "engine/FieldRules.h"
#include "engine/MethodContext.h"
#include "engine/MethodParameters.h"
#include "engine/ParameterValidation.h"
#include "engine/methods/ParameterLines.h"
#include "engine/methods/RegexReplace.h"
#include "engine/methods/ReplaceMethod.h"

namespace corvane {

namespace {

ValidationResult validate(MethodParameters &parameters)
{
    if (parameters.replaceRemove.txtReplaceThis.isEmpty())
        return refuseParameters(
            shownText(QT_TRANSLATE_NOOP("corvane", "Replace this text must be entered.")),
            QStringLiteral("txtReplaceThis"));
    return {};
}

Status run(MethodContext &context, const Id3MaskNames *)
{
    const ReplaceRemoveParameters &p = context.parameters.replaceRemove;
    const QString replacement = p.optRemove ? QString() : p.txtReplaceWith;
    qint16 first = 1;
    qint16 count = -1;
    if (!p.chkAllOccurance) {
        const auto firstValue =
            toInteger16Argument(orDefault(p.txtStartOnOccurance, QStringLiteral("1")));
        if (!firstValue)
            return context.fail(firstValue.error());
        const auto countValue =
            toInteger16Argument(orDefault(p.txtOccuranceCount, QStringLiteral("1")));
        if (!countValue)
            return context.fail(countValue.error());
        first = firstValue.value();
        count = countValue.value();
    }
    if (!p.chkRegularExpression)
        return GenerateReplaceNames(context, p.txtReplaceThis, replacement, first, count,
                                    p.chkCaseSensitive);
    const auto pattern = compileFindPattern(p.txtReplaceThis, p.chkCaseSensitive);
    if (!pattern)
        return context.fail(pattern.error());
    const auto expanded = RegexReplacement::parse(replacement, pattern.value());
    if (!expanded)
        return context.fail(expanded.error());
    return GenerateRegexReplaceNames(context, pattern.value(), expanded.value(), first, count);
}

QString logLines(const MethodParameters &parameters)
{
    const ReplaceRemoveParameters &p = parameters.replaceRemove;
    QString lines;
    appendTabLine(lines, QLatin1String("Replace/Remove : "),
                  p.optRemove ? QStringLiteral("Remove") : QStringLiteral("Replace"));
    appendTabLine(lines, QLatin1String("This : "), p.txtReplaceThis);
    if (!p.optRemove)
        appendTabLine(lines, QLatin1String("With : "), p.txtReplaceWith);
    appendTabLine(lines, QLatin1String("Case Sensitive : "), yesNo(p.chkCaseSensitive));
    if (p.chkRegularExpression)
        appendTabLine(lines, QLatin1String("Regular Expression : "), yesNo(true));
    appendTabLine(lines, QLatin1String("All Occurance : "), yesNo(p.chkAllOccurance));
    if (!p.chkAllOccurance) {
        appendTabLine(lines, QLatin1String("Start On Occurance : "), p.txtStartOnOccurance);
        appendTabLine(lines, QLatin1String("Occurance Count : "), p.txtOccuranceCount);
    }
    return lines;
}

QString summary(const MethodParameters &parameters)
{
    const ReplaceRemoveParameters &p = parameters.replaceRemove;
    QString line = p.optRemove ? QString(QStringLiteral("Remove ") + quotedText(p.txtReplaceThis))
                               : QString(QStringLiteral("Replace ") + quotedText(p.txtReplaceThis) +
                                         QStringLiteral(" with ") + quotedText(p.txtReplaceWith));
    QStringList how;
    if (p.chkRegularExpression)
        how << QStringLiteral("regular expression");
    if (p.chkCaseSensitive)
        how << QStringLiteral("case sensitive");
    if (p.chkAllOccurance)
        how << QStringLiteral("all");
    if (!how.isEmpty())
        line += QStringLiteral(" (") + how.join(QStringLiteral(", ")) + QLatin1Char(')');
    return line;
}

using R = ReplaceRemoveParameters;
constexpr auto kPart = &MethodParameters::replaceRemove;

const MethodField kFields[] = {
    {.objectName = "optRemove",
     .kind = FieldKind::Flag,
     .recipeKey = "Remove",
     .get = flagOf<kPart, &R::optRemove>,
     .set = setFlagOf<kPart, &R::optRemove>},
    {.objectName = "txtReplaceThis",
     .kind = FieldKind::Text,
     .recipeKey = "Find",
     .option = "find",
     .valueName = "TEXT",
     .help = QT_TRANSLATE_NOOP("corvane", "Text to replace or remove."),
     .ruleFor =
         [](const MethodParameters &p) {
             return fieldRule::replaceThis(p.replaceRemove.chkRegularExpression);
         },
     .get = textOf<kPart, &R::txtReplaceThis>,
     .set = setTextOf<kPart, &R::txtReplaceThis>},
    {.objectName = "txtReplaceWith",
     .kind = FieldKind::Text,
     .recipeKey = "ReplaceWith",
     .option = "with",
     .valueName = "TEXT",
     .help = QT_TRANSLATE_NOOP("corvane", "Replacement text."),
     .rule = fieldRule::nameText,
     .get = textOf<kPart, &R::txtReplaceWith>,
     .set = setTextOf<kPart, &R::txtReplaceWith>},
    {.objectName = "chkCaseSensitive",
     .kind = FieldKind::Flag,
     .recipeKey = "CaseSensitive",
     .option = "case-sensitive",
     .help = QT_TRANSLATE_NOOP("corvane", "Compare letter case when finding the text."),
     .get = flagOf<kPart, &R::chkCaseSensitive>,
     .set = setFlagOf<kPart, &R::chkCaseSensitive>},
    {.objectName = "chkAllOccurance",
     .kind = FieldKind::Flag,
     .recipeKey = "AllOccurrences",
     .option = "all",
     .help = QT_TRANSLATE_NOOP("corvane", "Replace or remove every occurrence."),
     .get = flagOf<kPart, &R::chkAllOccurance>,
     .set = setFlagOf<kPart, &R::chkAllOccurance>},
    // The occurrence fields take any text, as the window's do; the preview checks them.
    {.objectName = "txtStartOnOccurance",
     .kind = FieldKind::Number,
     .recipeKey = "FirstOccurrence",
     .option = "first",
     .valueName = "N",
     .help = QT_TRANSLATE_NOOP("corvane", "First occurrence to replace (Start on Occurance)."),
     .minimum = 1,
     .maximum = 32767,
     .get = textOf<kPart, &R::txtStartOnOccurance>,
     .set = setTextOf<kPart, &R::txtStartOnOccurance>},
    {.objectName = "txtOccuranceCount",
     .kind = FieldKind::Number,
     .recipeKey = "OccurrenceCount",
     .option = "occurrences",
     .valueName = "N",
     .help = QT_TRANSLATE_NOOP("corvane", "Number of occurrences to replace (Occurance Count)."),
     .minimum = 1,
     .maximum = 32767,
     .get = textOf<kPart, &R::txtOccuranceCount>,
     .set = setTextOf<kPart, &R::txtOccuranceCount>},
    {.objectName = "chkRegularExpression",
     .kind = FieldKind::Flag,
     .recipeKey = "RegularExpression",
     .option = "regex",
     .help = QT_TRANSLATE_NOOP(
         "corvane",
         "Find is a regular expression; $0-$9 and ${name} in --with insert its groups, $$ a "
         "dollar."),
     .get = flagOf<kPart, &R::chkRegularExpression>,
     .set = setFlagOf<kPart, &R::chkRegularExpression>},
};

} // namespace

void setAllOccurance(ReplaceRemoveParameters &p, bool all)
{
    p.chkAllOccurance = all;
    if (all) {
        p.txtStartOnOccurance.clear();
        p.txtOccuranceCount.clear();
    }
}

namespace {

const char *const kReplaceOptions[] = {"find",  "with",        "case-sensitive", "all",
                                       "first", "occurrences", "regex"};
const char *const kRemoveOptions[] = {"find",  "case-sensitive", "all",
                                      "first", "occurrences",    "regex"};

// Every occurrence leaves the occurrence fields empty, as ticking the box does.
Status allOccurrences(MethodParameters &p, const QStringList &)
{
    setAllOccurance(p.replaceRemove, p.replaceRemove.chkAllOccurance);
    return Status::success();
}

const MethodVariant kVariants[] = {
    {"replace", kReplaceOptions,
     [](MethodParameters &p, const ProgramSettings &) { p.replaceRemove.optRemove = false; },
     allOccurrences},
    {"remove", kRemoveOptions,
     [](MethodParameters &p, const ProgramSettings &) { p.replaceRemove.optRemove = true; },
     allOccurrences},
};

} // namespace

const MethodUnit replaceRemoveMethod{.tab = MethodTab::ReplaceRemove,
                                     .key = "ReplaceRemove",
                                     .caption = QT_TRANSLATE_NOOP("corvane", "Replace/Remove"),
                                     .validate = validate,
                                     .run = run,
                                     .logLines = logLines,
                                     .summary = summary,
                                     .fields = kFields,
                                     .variants = kVariants};

} // namespace corvane
