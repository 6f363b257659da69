#include "engine/MethodDispatch.h"

#include "engine/ArgumentConversion.h"
#include "engine/MethodContext.h"
#include "engine/MethodParameters.h"
#include "engine/methods/DateMethod.h"
#include "engine/methods/DeleteMethod.h"
#include "engine/methods/GeneralMethod.h"
#include "engine/methods/Id3MaskMethod.h"
#include "engine/methods/InsertMethod.h"
#include "engine/methods/NumberingAlphabetic.h"
#include "engine/methods/NumberingNumeric.h"
#include "engine/methods/PrefixSuffixMethod.h"
#include "engine/methods/ReplaceMethod.h"

namespace corvane {

namespace {

// The trimmed field, or the default when it is empty.
QString orDefault(const QString &text, const QString &fallback)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? fallback : trimmed;
}

Status methodResult(bool ok)
{
    return ok ? Status::success() : Status::failure(QString());
}

Status runAlphaNumeric(MethodContext &context)
{
    const AlphaNumericParameters &a = context.parameters.alphaNumeric;
    const QString one = QStringLiteral("1");
    if (!a.optAlphabetic) {
        const auto start = toDecimalArgument(orDefault(a.txtStartWith, one));
        if (!start)
            return Status::failure(start.error());
        const auto step = toDecimalArgument(orDefault(a.txtIncrement, one));
        if (!step)
            return Status::failure(step.error());
        return methodResult(GenerateNumericNames(context, start.value(), step.value(), a.txtPadding,
                                                 a.optDecrement));
    }
    const auto step = toInteger16Argument(orDefault(a.txtIncrement, one));
    if (!step)
        return Status::failure(step.error());
    return methodResult(GenerateAlphabeticNames(context, a.txtStartWith.trimmed(), step.value(),
                                                a.txtPadding, a.optDecrement));
}

Status runInsertDelete(MethodContext &context)
{
    const InsertDeleteParameters &p = context.parameters.insertDelete;
    if (!p.optDelete) {
        const auto position = toInteger16Argument(orDefault(p.txtInsCharPos, QStringLiteral("1")));
        if (!position)
            return Status::failure(position.error());
        return methodResult(GenerateInsertNames(context, p.txtInsText, position.value()));
    }
    const auto from = toInteger16Argument(orDefault(p.txtDelFromChar, QStringLiteral("1")));
    if (!from)
        return Status::failure(from.error());
    const auto count = toInteger16Argument(orDefault(p.txtDelNoOfChars, QStringLiteral("256")));
    if (!count)
        return Status::failure(count.error());
    return methodResult(GenerateDeleteNames(context, from.value(), count.value()));
}

Status runReplaceRemove(MethodContext &context)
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
    return methodResult(GenerateReplaceNames(context, p.txtReplaceThis, replacement, first, count,
                                             p.chkCaseSensitive));
}

Status runDate(MethodContext &context)
{
    const DateParameters &p = context.parameters.date;
    // The step field has no default: an empty field is a conversion failure.
    const auto step = toInteger16Argument(p.txtDtIncrementBy);
    if (!step)
        return Status::failure(step.error());
    const QChar period = p.cmbPeriod.isEmpty() ? QChar() : p.cmbPeriod.front();
    return methodResult(GenerateDateNames(
        context, p.dtpStartDate, step.value(), period, p.cmbDtPart1, p.cmbDtPart2, p.cmbDtPart3,
        p.txtSep1, p.txtSep2, p.txtDtPrefix, p.txtDtSuffix, p.optDtDecrement));
}

} // namespace

Status runSelectedMethod(MethodContext &context, const Id3MaskNames *id3Names)
{
    const MethodParameters &parameters = context.parameters;
    switch (parameters.selectedTab) {
    case MethodTab::AlphaNumeric:
        return runAlphaNumeric(context);
    case MethodTab::InsertDelete:
        return runInsertDelete(context);
    case MethodTab::ReplaceRemove:
        return runReplaceRemove(context);
    case MethodTab::PrefixSuffix:
        return methodResult(GeneratePrefixSuffixNames(context, parameters.prefixSuffix.txtPrefix,
                                                      parameters.prefixSuffix.txtSuffix));
    case MethodTab::Date:
        return runDate(context);
    case MethodTab::General:
        return methodResult(GenerateGeneralNames(context));
    case MethodTab::ID3Tag:
        return methodResult(
            GenerateId3MaskNames(context, parameters.id3Mask.txtMaskPreview, id3Names));
    }
    return Status::failure(QString());
}

} // namespace corvane
