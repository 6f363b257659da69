#include "engine/methods/ReplaceRemoveMethod.h"

#include "engine/ArgumentConversion.h"
#include "engine/MethodContext.h"
#include "engine/MethodParameters.h"
#include "engine/ParameterValidation.h"
#include "engine/methods/ParameterLines.h"
#include "engine/methods/RegexReplace.h"
#include "engine/methods/ReplaceMethod.h"

namespace corvane {

namespace {

void reset(MethodParameters &parameters, const ProgramSettings &, QDate)
{
    parameters.replaceRemove = ReplaceRemoveParameters{};
}

ValidationResult validate(MethodParameters &parameters)
{
    if (parameters.replaceRemove.txtReplaceThis.isEmpty())
        return refuseParameters(QStringLiteral("Replace this text must be entered."),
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
            return Status::failure(firstValue.error());
        const auto countValue =
            toInteger16Argument(orDefault(p.txtOccuranceCount, QStringLiteral("1")));
        if (!countValue)
            return Status::failure(countValue.error());
        first = firstValue.value();
        count = countValue.value();
    }
    if (!p.chkRegularExpression)
        return methodResult(GenerateReplaceNames(context, p.txtReplaceThis, replacement, first,
                                                 count, p.chkCaseSensitive));
    const auto pattern = compileFindPattern(p.txtReplaceThis, p.chkCaseSensitive);
    if (!pattern)
        return Status::failure(pattern.error());
    const auto expanded = RegexReplacement::parse(replacement, pattern.value());
    if (!expanded)
        return Status::failure(expanded.error());
    return methodResult(
        GenerateRegexReplaceNames(context, pattern.value(), expanded.value(), first, count));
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

} // namespace

void setAllOccurance(ReplaceRemoveParameters &p, bool all)
{
    p.chkAllOccurance = all;
    if (all) {
        p.txtStartOnOccurance.clear();
        p.txtOccuranceCount.clear();
    }
}

const MethodUnit replaceRemoveMethod{MethodTab::ReplaceRemove,
                                     "ReplaceRemove",
                                     "Replace/Remove",
                                     nullptr,
                                     reset,
                                     validate,
                                     run,
                                     logLines};

} // namespace corvane
