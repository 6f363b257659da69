#include "engine/methods/Id3TagMethod.h"

#include "engine/MethodContext.h"
#include "engine/MethodParameters.h"
#include "engine/MissingData.h"
#include "engine/ParameterValidation.h"
#include "engine/methods/Id3MaskMethod.h"
#include "engine/methods/ParameterLines.h"

namespace corvane {

namespace {

// The tab also holds the tag editor, whose fields a Reset leaves alone.
Status run(MethodContext &context, const Id3MaskNames *id3Names)
{
    const Id3MaskParameters &p = context.parameters.id3Mask;
    return GenerateId3MaskNames(context, p.txtMaskPreview, id3Names, p.cmbId3Missing);
}

QString logLines(const MethodParameters &parameters)
{
    QString lines;
    appendTabLine(lines, QLatin1String("ID3 Mask : "), parameters.id3Mask.txtMaskPreview);
    appendTabLine(lines, QLatin1String("No Tag Values : "), parameters.id3Mask.cmbId3Missing);
    return lines;
}

QString summary(const MethodParameters &parameters)
{
    return QStringLiteral("ID3 mask ") + quotedText(parameters.id3Mask.txtMaskPreview);
}

const MethodField kFields[] = {
    {.objectName = "txtMaskPreview",
     .kind = FieldKind::Text,
     .recipeKey = "Mask",
     .option = "mask",
     .valueName = "TEXT",
     .help = QT_TRANSLATE_NOOP(
         "corvane",
         "ID3 mask, such as \"<ID3V1!Artist> - <ID3V1!Title>.mp3\"; <ID3!Title> takes the "
         "ID3V2 field, else the ID3V1 one."),
     .get = textOf<&MethodParameters::id3Mask, &Id3MaskParameters::txtMaskPreview>,
     .set = setTextOf<&MethodParameters::id3Mask, &Id3MaskParameters::txtMaskPreview>},
    {.objectName = "cmbId3Missing",
     .kind = FieldKind::Choice,
     .recipeKey = "Missing",
     .option = "missing",
     .valueName = "use-modified|keep|stop",
     .help = kMissingOptionHelp,
     .choices = id3MissingChoices,
     .choiceWord = missingChoiceWord,
     .get = textOf<&MethodParameters::id3Mask, &Id3MaskParameters::cmbId3Missing>,
     .set = setTextOf<&MethodParameters::id3Mask, &Id3MaskParameters::cmbId3Missing>,
     .defaultValue = "Leave unchanged"},
};

const char *const kOptions[] = {"mask", "missing"};
const MethodVariant kVariants[] = {{"id3-mask", kOptions}};

} // namespace

const MethodUnit id3TagMethod{.tab = MethodTab::ID3Tag,
                              .key = "ID3 Tag",
                              .caption = QT_TRANSLATE_NOOP("corvane", "ID3 Tag"),
                              .validate = acceptParameters,
                              .run = run,
                              .logLines = logLines,
                              .summary = summary,
                              .fields = kFields,
                              .variants = kVariants,
                              .resetKeepsFields = true};

} // namespace corvane
