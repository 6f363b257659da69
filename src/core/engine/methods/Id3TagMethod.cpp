#include "engine/methods/Id3TagMethod.h"

#include "engine/MethodContext.h"
#include "engine/MethodParameters.h"
#include "engine/ParameterValidation.h"
#include "engine/methods/Id3MaskMethod.h"
#include "engine/methods/ParameterLines.h"

namespace corvane {

namespace {

// The tab also holds the tag editor, whose fields a Reset leaves alone.
void reset(MethodParameters &, const ProgramSettings &, QDate) {}

Status run(MethodContext &context, const Id3MaskNames *id3Names)
{
    const Id3MaskParameters &p = context.parameters.id3Mask;
    return methodResult(GenerateId3MaskNames(context, p.txtMaskPreview, id3Names, p.cmbId3Missing));
}

QString logLines(const MethodParameters &parameters)
{
    QString lines;
    appendTabLine(lines, QLatin1String("ID3 Mask : "), parameters.id3Mask.txtMaskPreview);
    appendTabLine(lines, QLatin1String("No Tag Values : "), parameters.id3Mask.cmbId3Missing);
    return lines;
}

} // namespace

const MethodUnit id3TagMethod{MethodTab::ID3Tag, "ID3 Tag", "ID3 Tag", nullptr, reset,
                              acceptParameters,  run,       logLines};

} // namespace corvane
