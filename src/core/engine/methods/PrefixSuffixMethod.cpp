#include "engine/methods/PrefixSuffixMethod.h"

#include "common/SpaceTrim.h"
#include "discovery/FileGrid.h"
#include "engine/FieldRules.h"
#include "engine/MethodParameters.h"
#include "engine/ParameterValidation.h"
#include "engine/methods/ParameterLines.h"

namespace corvane {

namespace {

void reset(MethodParameters &parameters, const ProgramSettings &, QDate)
{
    parameters.prefixSuffix = PrefixSuffixParameters{};
}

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

using S = PrefixSuffixParameters;
constexpr auto kPart = &MethodParameters::prefixSuffix;

const MethodField kFields[] = {
    {.objectName = "txtPrefix",
     .kind = FieldKind::Text,
     .recipeKey = "Prefix",
     .option = "prefix",
     .valueName = "TEXT",
     .help = "Text before the name or the date.",
     .rule = fieldRule::nameText,
     .get = textOf<kPart, &S::txtPrefix>,
     .set = setTextOf<kPart, &S::txtPrefix>},
    {.objectName = "txtSuffix",
     .kind = FieldKind::Text,
     .recipeKey = "Suffix",
     .option = "suffix",
     .valueName = "TEXT",
     .help = "Text after the name or the date.",
     .rule = fieldRule::nameText,
     .get = textOf<kPart, &S::txtSuffix>,
     .set = setTextOf<kPart, &S::txtSuffix>},
};

const char *const kOptions[] = {"prefix", "suffix"};
const MethodVariant kVariants[] = {{"prefix-suffix", kOptions}};

} // namespace

const MethodUnit prefixSuffixMethod{MethodTab::PrefixSuffix,
                                    "PrefixSuffix",
                                    QT_TRANSLATE_NOOP("corvane", "Prefix/Suffix"),
                                    nullptr,
                                    reset,
                                    acceptParameters,
                                    run,
                                    logLines,
                                    kFields,
                                    kVariants};

Status GeneratePrefixSuffixNames(MethodContext &context, const QString &prefix,
                                 const QString &suffix)
{
    const QString p = withoutOuterSpaces(prefix).toString();
    const QString s = withoutOuterSpaces(suffix).toString();
    if (p.isEmpty() && s.isEmpty())
        return methodRefusal(QStringLiteral("Prefix or Suffix string must be entered."));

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
