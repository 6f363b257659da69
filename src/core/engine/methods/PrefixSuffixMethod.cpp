#include "engine/methods/PrefixSuffixMethod.h"

#include "common/SpaceTrim.h"
#include "common/Translations.h"
#include "discovery/FileGrid.h"
#include "engine/FieldRules.h"
#include "engine/MethodParameters.h"
#include "engine/ParameterValidation.h"
#include "engine/methods/ParameterLines.h"

namespace corvane {

namespace {

Status run(MethodContext &context, const Id3MaskNames *)
{
    const PrefixSuffixParameters &p = context.parameters.prefixSuffix;
    return GeneratePrefixSuffixNames(context, p.txtPrefix, p.txtSuffix);
}

QString logLines(const MethodParameters &parameters)
{
    QString lines;
    appendTabLine(lines, QLatin1String("Prefix : "), parameters.prefixSuffix.txtPrefix);
    appendTabLine(lines, QLatin1String("Suffix : "), parameters.prefixSuffix.txtSuffix);
    return lines;
}

QString summary(const MethodParameters &parameters)
{
    const PrefixSuffixParameters &p = parameters.prefixSuffix;
    QStringList parts;
    if (!p.txtPrefix.isEmpty())
        parts << QStringLiteral("Prefix ") + quotedText(p.txtPrefix);
    if (!p.txtSuffix.isEmpty())
        parts << (parts.isEmpty() ? QStringLiteral("Suffix ") : QStringLiteral("suffix ")) +
                     quotedText(p.txtSuffix);
    return parts.isEmpty() ? QStringLiteral("Prefix and suffix: none")
                           : parts.join(QStringLiteral(", "));
}

using S = PrefixSuffixParameters;
constexpr auto kPart = &MethodParameters::prefixSuffix;

const MethodField kFields[] = {
    {.objectName = "txtPrefix",
     .kind = FieldKind::Text,
     .recipeKey = "Prefix",
     .option = "prefix",
     .valueName = "TEXT",
     .help = QT_TRANSLATE_NOOP("corvane", "Text before the name or the date."),
     .rule = fieldRule::nameText,
     .get = textOf<kPart, &S::txtPrefix>,
     .set = setTextOf<kPart, &S::txtPrefix>,
     .caption = QT_TRANSLATE_NOOP("corvane", "Prefix")},
    {.objectName = "txtSuffix",
     .kind = FieldKind::Text,
     .recipeKey = "Suffix",
     .option = "suffix",
     .valueName = "TEXT",
     .help = QT_TRANSLATE_NOOP("corvane", "Text after the name or the date."),
     .rule = fieldRule::nameText,
     .get = textOf<kPart, &S::txtSuffix>,
     .set = setTextOf<kPart, &S::txtSuffix>,
     .caption = QT_TRANSLATE_NOOP("corvane", "Suffix")},
};

const char *const kOptions[] = {"prefix", "suffix"};
const MethodVariant kVariants[] = {{"prefix-suffix", kOptions}};

} // namespace

const MethodUnit prefixSuffixMethod{.tab = MethodTab::PrefixSuffix,
                                    .key = "PrefixSuffix",
                                    .caption = QT_TRANSLATE_NOOP("corvane", "Prefix/Suffix"),
                                    .validate = acceptParameters,
                                    .run = run,
                                    .logLines = logLines,
                                    .summary = summary,
                                    .fields = kFields,
                                    .variants = kVariants};

Status GeneratePrefixSuffixNames(MethodContext &context, const QString &prefix,
                                 const QString &suffix)
{
    const QString p = withoutOuterSpaces(prefix).toString();
    const QString s = withoutOuterSpaces(suffix).toString();
    if (p.isEmpty() && s.isEmpty())
        return methodRefusal(
            shownText(QT_TRANSLATE_NOOP("corvane", "Prefix or Suffix string must be entered.")));

    context.beginRun();
    const FileGrid &grid = context.grid;
    for (int r = 1; r <= grid.rows(); ++r) {
        if (!grid.isChecked(r))
            continue;
        const GridRow &row = context.row(r);
        const QString newBase = p + baseName(row) + s;
        context.addRecord(r, withExtension(newBase, row.extension));
    }
    return Status::success();
}

} // namespace corvane
