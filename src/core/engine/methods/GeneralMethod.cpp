#include "engine/methods/GeneralMethod.h"

#include "common/NameBytes.h"
#include "common/Translations.h"
#include "discovery/FileGrid.h"
#include "engine/FieldRules.h"
#include "engine/MethodParameters.h"
#include "engine/ParameterValidation.h"
#include "engine/methods/NameText.h"
#include "engine/methods/ParameterLines.h"

namespace corvane {

namespace {

// Only these characters start a new word: an underscore, hyphen, dot, digit or bracket
// does not, so "holiday-photo" becomes "Holiday-photo".
bool isWordSeparator(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\v' || c == U'\f' || c == U'\r' ||
           c == U'\0';
}

QString lowerCase(QStringView run)
{
    return run.toString().toLower();
}

QString upperCase(QStringView run)
{
    return run.toString().toUpper();
}

QString properCase(const QString &text)
{
    const QString lower = convertOrdinaryRuns(text, lowerCase);
    QString result;
    result.reserve(lower.size());
    bool wordStart = true;
    for (qsizetype i = 0; i < lower.size();) {
        const QChar c = lower[i];
        if (c.isHighSurrogate() && i + 1 < lower.size() && lower[i + 1].isLowSurrogate()) {
            const char32_t u = QChar::surrogateToUcs4(c, lower[i + 1]);
            result += QStringView(QChar::fromUcs4(wordStart ? QChar::toTitleCase(u) : u));
            wordStart = false;
            i += 2;
            continue;
        }
        // A byte that is not text keeps its value; it is part of a word as a letter would be.
        if (c.isSurrogate()) {
            result += c;
            wordStart = false;
            ++i;
            continue;
        }
        // Title case rather than upper case: a letter such as "ǆ" starts a word as "ǅ".
        result += wordStart ? QChar(QChar::toTitleCase(c.unicode())) : c;
        wordStart = isWordSeparator(c.unicode());
        ++i;
    }
    return result;
}

ValidationResult validate(MethodParameters &parameters)
{
    if (parameters.general.chkAddChangeExtension &&
        parameters.general.txtAddChangeExtension.trimmed().isEmpty())
        return refuseParameters(
            shownText(QT_TRANSLATE_NOOP("corvane", "Extension must be entered.")),
            QStringLiteral("txtAddChangeExtension"));
    return {};
}

Status run(MethodContext &context, const Id3MaskNames *)
{
    return GenerateGeneralNames(context);
}

QString logLines(const MethodParameters &parameters)
{
    const GeneralParameters &p = parameters.general;
    QString lines;
    appendTabLine(lines, QLatin1String("Convert File To : "), p.cmbNewFileNameFormat);
    appendTabLine(lines, QLatin1String("Convert Extension To : "), p.cmbExtensionFormat);
    appendTabLine(lines, QLatin1String("Reverse File Name : "), yesNo(p.chkReverseFileName));
    appendTabLine(lines, QLatin1String("Remove Extenion : "), yesNo(p.chkRemoveExtension));
    if (p.chkAddChangeExtension)
        appendTabLine(lines, QLatin1String("Add/Change Extension : "), p.txtAddChangeExtension);
    return lines;
}

QString caseWord(const QString &choice)
{
    return choice.section(QLatin1Char(' '), 0, 0).toLower();
}

QString summary(const MethodParameters &parameters)
{
    const GeneralParameters &p = parameters.general;
    QString line = QStringLiteral("Case: name ") + caseWord(p.cmbNewFileNameFormat) +
                   QStringLiteral(", extension ") + caseWord(p.cmbExtensionFormat);
    if (p.chkReverseFileName)
        line += QStringLiteral(", reversed");
    if (p.chkRemoveExtension)
        line += QStringLiteral(", extension removed");
    if (p.chkAddChangeExtension)
        line += QStringLiteral(", extension ") + quotedText(p.txtAddChangeExtension);
    return line;
}

using G = GeneralParameters;
constexpr auto kPart = &MethodParameters::general;

const MethodField kFields[] = {
    {.objectName = "cmbNewFileNameFormat",
     .kind = FieldKind::Choice,
     .recipeKey = "NameCase",
     .option = "name-case",
     .valueName = "none|upper|lower|proper",
     .help = QT_TRANSLATE_NOOP("corvane", "Letter case of the name."),
     .choices = caseFormatChoices,
     .get = textOf<kPart, &G::cmbNewFileNameFormat>,
     .set = setTextOf<kPart, &G::cmbNewFileNameFormat>,
     .defaultValue = "None"},
    {.objectName = "cmbExtensionFormat",
     .kind = FieldKind::Choice,
     .recipeKey = "ExtensionCase",
     .option = "ext-case",
     .valueName = "none|upper|lower|proper",
     .help = QT_TRANSLATE_NOOP("corvane", "Letter case of the extension."),
     .choices = caseFormatChoices,
     .get = textOf<kPart, &G::cmbExtensionFormat>,
     .set = setTextOf<kPart, &G::cmbExtensionFormat>,
     .defaultValue = "None"},
    {.objectName = "chkReverseFileName",
     .kind = FieldKind::Flag,
     .recipeKey = "Reverse",
     .option = "reverse",
     .help = QT_TRANSLATE_NOOP("corvane", "Reverse the name."),
     .get = flagOf<kPart, &G::chkReverseFileName>,
     .set = setFlagOf<kPart, &G::chkReverseFileName>},
    {.objectName = "chkRemoveExtension",
     .kind = FieldKind::Flag,
     .recipeKey = "RemoveExtension",
     .option = "remove-extension",
     .help = QT_TRANSLATE_NOOP("corvane", "Drop the extension."),
     .get = flagOf<kPart, &G::chkRemoveExtension>,
     .set = setFlagOf<kPart, &G::chkRemoveExtension>},
    // Ticked by the command line's --extension.
    {.objectName = "chkAddChangeExtension",
     .kind = FieldKind::Flag,
     .recipeKey = "AddChangeExtension",
     .get = flagOf<kPart, &G::chkAddChangeExtension>,
     .set = setFlagOf<kPart, &G::chkAddChangeExtension>},
    {.objectName = "txtAddChangeExtension",
     .kind = FieldKind::Text,
     .recipeKey = "Extension",
     .option = "extension",
     .valueName = "TEXT",
     .help = QT_TRANSLATE_NOOP("corvane", "Add or change the extension."),
     .get = textOf<kPart, &G::txtAddChangeExtension>,
     .set = setTextOf<kPart, &G::txtAddChangeExtension>},
};

const char *const kOptions[] = {"name-case", "ext-case", "reverse", "remove-extension",
                                "extension"};

// A given extension ticks its box, which the window offers only while the extension stays.
Status extensionGiven(MethodParameters &p, const QStringList &given)
{
    if (!given.contains(QLatin1String("extension")))
        return Status::success();
    if (p.general.chkRemoveExtension)
        return Status::failure(
            QStringLiteral("--extension and --remove-extension exclude each other"));
    p.general.chkAddChangeExtension = true;
    return Status::success();
}

const MethodVariant kVariants[] = {{"general", kOptions, nullptr, extensionGiven}};

} // namespace

const MethodUnit generalMethod{.tab = MethodTab::General,
                               .key = "General",
                               .caption = QT_TRANSLATE_NOOP("corvane", "General"),
                               .validate = validate,
                               .run = run,
                               .logLines = logLines,
                               .summary = summary,
                               .fields = kFields,
                               .variants = kVariants};

QStringList caseFormatChoices()
{
    return {QString::fromLatin1(QT_TRANSLATE_NOOP("corvane", "None")),
            QString::fromLatin1(QT_TRANSLATE_NOOP("corvane", "Upper Case")),
            QString::fromLatin1(QT_TRANSLATE_NOOP("corvane", "Lower Case")),
            QString::fromLatin1(QT_TRANSLATE_NOOP("corvane", "Proper Case"))};
}

void setAddChangeExtension(GeneralParameters &p, bool add)
{
    p.chkAddChangeExtension = add;
    if (add)
        p.chkRemoveExtension = false;
    else
        p.txtAddChangeExtension.clear();
}

void setRemoveExtension(GeneralParameters &p, bool remove)
{
    p.chkRemoveExtension = remove;
    if (remove)
        setAddChangeExtension(p, false);
}

Status GenerateGeneralNames(MethodContext &context)
{
    context.beginRun();
    const GeneralParameters &general = context.parameters.general;
    const FileGrid &grid = context.grid;
    for (int r = 1; r <= grid.rows(); ++r) {
        if (!grid.isChecked(r))
            continue;
        const GridRow &row = context.row(r);
        QString ext = general.chkAddChangeExtension ? general.txtAddChangeExtension : row.extension;
        QString base = baseName(row);
        // Reversing comes first, so the case conversion sees the reversed name.
        if (general.chkReverseFileName)
            base = reversedCharacters(base);
        base = ConvertCase(base, general.cmbNewFileNameFormat);
        ext = ConvertCase(ext, general.cmbExtensionFormat);
        context.addRecord(r, general.chkRemoveExtension ? base : withExtension(base, ext));
    }
    return Status::success();
}

QString ConvertCase(const QString &text, const QString &mode)
{
    // Locale-independent Unicode mappings, so a name converts the same way on every desktop.
    // A byte that is not UTF-8 stays that byte, so each run of text between such bytes is
    // mapped on its own.
    if (mode == QLatin1String("Upper Case"))
        return convertOrdinaryRuns(text, upperCase);
    if (mode == QLatin1String("Lower Case"))
        return convertOrdinaryRuns(text, lowerCase);
    if (mode == QLatin1String("Proper Case"))
        return properCase(text);
    return text;
}

} // namespace corvane
