#include "engine/methods/AlphaNumericMethod.h"

#include "engine/ArgumentConversion.h"
#include "engine/MethodContext.h"
#include "engine/MethodParameters.h"
#include "engine/ParameterValidation.h"
#include "engine/methods/NumberingAlphabetic.h"
#include "engine/methods/NumberingNumeric.h"
#include "engine/methods/ParameterLines.h"
#include "settings/ProgramSettings.h"

namespace corvane {

namespace {

void reset(MethodParameters &parameters, const ProgramSettings &settings, QDate)
{
    parameters.alphaNumeric = AlphaNumericParameters{};
    parameters.alphaNumeric.txtStartWith = QString::number(settings.MinNumVal);
}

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

} // namespace

void chooseSequenceKind(AlphaNumericParameters &p, bool alphabetic, const ProgramSettings &settings)
{
    p.optAlphabetic = alphabetic;
    p.txtStartWith = alphabetic ? settings.MinAlphVal : QString::number(settings.MinNumVal);
    oneWhenEmpty(p.txtIncrement);
}

const MethodUnit alphaNumericMethod{MethodTab::AlphaNumeric,
                                    "AlphaNumeric",
                                    "AlphaNumeric",
                                    "Reset Number on each folder",
                                    reset,
                                    validate,
                                    run,
                                    logLines};

} // namespace corvane
