#include "engine/methods/InsertDeleteMethod.h"

#include "common/Translations.h"
#include "engine/ArgumentConversion.h"
#include "engine/FieldRules.h"
#include "engine/MethodContext.h"
#include "engine/MethodParameters.h"
#include "engine/ParameterValidation.h"
#include "engine/methods/DeleteMethod.h"
#include "engine/methods/InsertMethod.h"
#include "engine/methods/ParameterLines.h"

namespace corvane {

namespace {

ValidationResult validate(MethodParameters &parameters)
{
    // The focus goes to the position field, as the window always did.
    if (!parameters.insertDelete.optDelete && parameters.insertDelete.txtInsText.isEmpty())
        return refuseParameters(
            shownText(QT_TRANSLATE_NOOP("corvane", "Insert String must be entered.")),
            QStringLiteral("txtInsCharPos"));
    return {};
}

Status run(MethodContext &context, const Id3MaskNames *)
{
    const InsertDeleteParameters &p = context.parameters.insertDelete;
    if (!p.optDelete) {
        const auto position = toInteger16Argument(orDefault(p.txtInsCharPos, QStringLiteral("1")));
        if (!position)
            return context.fail(position.error());
        return GenerateInsertNames(context, p.txtInsText, position.value());
    }
    const auto from = toInteger16Argument(orDefault(p.txtDelFromChar, QStringLiteral("1")));
    if (!from)
        return context.fail(from.error());
    const auto count = toInteger16Argument(orDefault(p.txtDelNoOfChars, QStringLiteral("256")));
    if (!count)
        return context.fail(count.error());
    return GenerateDeleteNames(context, from.value(), count.value());
}

QString logLines(const MethodParameters &parameters)
{
    const InsertDeleteParameters &p = parameters.insertDelete;
    QString lines;
    appendTabLine(lines, QLatin1String("Inser/Delete : "),
                  p.optDelete ? QStringLiteral("Delete") : QStringLiteral("Insert"));
    if (p.optDelete) {
        appendTabLine(lines, QLatin1String("From Character Position : "), p.txtDelFromChar);
        appendTabLine(lines, QLatin1String("Number of Characters : "), p.txtDelNoOfChars);
    } else {
        appendTabLine(lines, QLatin1String("Insert : "), p.txtInsText);
        appendTabLine(lines, QLatin1String("At Character Position : "), p.txtInsCharPos);
    }
    return lines;
}

QString summary(const MethodParameters &parameters)
{
    const InsertDeleteParameters &p = parameters.insertDelete;
    if (p.optDelete)
        return QStringLiteral("Delete %1 from %2")
            .arg(p.txtDelNoOfChars.isEmpty() ? QStringLiteral("1") : p.txtDelNoOfChars,
                 p.txtDelFromChar);
    return QStringLiteral("Insert %1 at %2").arg(quotedText(p.txtInsText), p.txtInsCharPos);
}

using D = InsertDeleteParameters;
constexpr auto kPart = &MethodParameters::insertDelete;

const MethodField kFields[] = {
    {.objectName = "optDelete",
     .kind = FieldKind::Flag,
     .recipeKey = "Delete",
     .get = flagOf<kPart, &D::optDelete>,
     .set = setFlagOf<kPart, &D::optDelete>},
    {.objectName = "txtInsText",
     .kind = FieldKind::Text,
     .recipeKey = "InsertText",
     .option = "text",
     .valueName = "TEXT",
     .help = QT_TRANSLATE_NOOP("corvane", "Text to insert."),
     .rule = fieldRule::nameText,
     .maxLength = 100,
     .get = textOf<kPart, &D::txtInsText>,
     .set = setTextOf<kPart, &D::txtInsText>},
    {.objectName = "txtInsCharPos",
     .kind = FieldKind::Number,
     .recipeKey = "InsertPosition",
     .option = "position",
     .valueName = "N",
     .help = QT_TRANSLATE_NOOP("corvane", "Character position of the insert."),
     .rule = fieldRule::charPosition,
     .maxLength = 3,
     .minimum = 1,
     .maximum = kCharPositionLimit - 1,
     .get = textOf<kPart, &D::txtInsCharPos>,
     .set = setTextOf<kPart, &D::txtInsCharPos>,
     .defaultValue = "1"},
    {.objectName = "txtDelFromChar",
     .kind = FieldKind::Number,
     .recipeKey = "DeleteFrom",
     .option = "from",
     .valueName = "N",
     .help = QT_TRANSLATE_NOOP("corvane", "First character to delete."),
     .rule = fieldRule::charPosition,
     .maxLength = 3,
     .minimum = 1,
     .maximum = kCharPositionLimit - 1,
     .get = textOf<kPart, &D::txtDelFromChar>,
     .set = setTextOf<kPart, &D::txtDelFromChar>,
     .defaultValue = "1"},
    {.objectName = "txtDelNoOfChars",
     .kind = FieldKind::Number,
     .recipeKey = "DeleteCount",
     .option = "count",
     .valueName = "N",
     .help = QT_TRANSLATE_NOOP("corvane", "Number of characters to delete."),
     .rule = fieldRule::count,
     .maxLength = 3,
     .minimum = 1,
     .maximum = kCharPositionLimit - 1,
     .get = textOf<kPart, &D::txtDelNoOfChars>,
     .set = setTextOf<kPart, &D::txtDelNoOfChars>},
};

} // namespace

void chooseInsertOrDelete(InsertDeleteParameters &p, bool del)
{
    p.optDelete = del;
    oneWhenEmpty(del ? p.txtDelFromChar : p.txtInsCharPos);
}

namespace {

const char *const kInsertOptions[] = {"text", "position"};
const char *const kDeleteOptions[] = {"from", "count"};

const MethodVariant kVariants[] = {
    {"insert", kInsertOptions,
     [](MethodParameters &p, const ProgramSettings &) { p.insertDelete.optDelete = false; }},
    {"delete", kDeleteOptions,
     [](MethodParameters &p, const ProgramSettings &) { p.insertDelete.optDelete = true; }},
};

} // namespace

const MethodUnit insertDeleteMethod{.tab = MethodTab::InsertDelete,
                                    .key = "InsertDelete",
                                    .caption = QT_TRANSLATE_NOOP("corvane", "Insert/Delete"),
                                    .validate = validate,
                                    .run = run,
                                    .logLines = logLines,
                                    .summary = summary,
                                    .fields = kFields,
                                    .variants = kVariants};

} // namespace corvane
