#include "engine/MethodField.h"

#include "engine/Companions.h"
#include "engine/MethodParameters.h"

namespace corvane {

namespace {

constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;

// "a, b or c"
QString spelledChoices(const QStringList &choices)
{
    if (choices.size() < 2)
        return choices.join(QString());
    return choices.first(choices.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" or ") +
           choices.last();
}

Result<QString> acceptChoice(const MethodField &field, const QString &typed)
{
    const QStringList items = field.choices();
    if (field.exactChoice)
        return items.contains(typed) ? Result<QString>::success(typed)
                                     : Result<QString>::failure(spelledChoices(items));
    const QString word = typed.toLower();
    for (const QString &item : items) {
        const bool named =
            field.choiceWord
                ? field.choiceWord(item) == word
                : item.toLower() == word || item.section(QLatin1Char(' '), 0, 0).toLower() == word;
        if (named)
            return Result<QString>::success(item);
    }
    return Result<QString>::failure(spelledChoices(choiceWords(field)));
}

Result<QString> acceptDate(const QString &typed)
{
    const QDate date = QDate::fromString(typed, Qt::ISODate);
    if (!date.isValid())
        return Result<QString>::failure(QStringLiteral("YYYY-MM-DD"));
    if (date.year() < kFirstYear || date.year() > kLastYear)
        return Result<QString>::failure(QStringLiteral("a date from 0100-01-01 to 9999-12-31"));
    return Result<QString>::success(date.toString(Qt::ISODate));
}

Result<QString> acceptTyped(const MethodField &field, const MethodParameters &parameters,
                            const QString &typed)
{
    const InputRule rule = fieldInputRule(field, parameters);
    const QString ruled = applyInputRule(rule, typed);
    // Only lowering is a change the field makes silently; a dropped character is a refusal.
    if (ruled.size() != typed.size() || !isAcceptableInput(rule, ruled))
        return Result<QString>::failure(inputRuleExpectation(rule));
    const int limit = fieldLengthLimit(field, parameters);
    if (limit > 0 && ruled.size() > limit)
        return Result<QString>::failure(QStringLiteral("at most %1 characters").arg(limit));
    return Result<QString>::success(ruled);
}

QString companionExtensionsFieldOf(const MethodParameters &p)
{
    return companionExtensionsText(p.companionExtensions);
}

void setCompanionExtensionsFieldOf(MethodParameters &p, const QString &value)
{
    if (const Result<QStringList> extensions = parseCompanionExtensions(value))
        p.companionExtensions = extensions.value();
}

const MethodField kEveryMethod[] = {
    {.objectName = "chkNumberRepeats",
     .kind = FieldKind::Flag,
     .recipeKey = "NumberRepeats",
     .option = "number-repeats",
     .help = QT_TRANSLATE_NOOP(
         "corvane", "New names that repeat in one folder get \" (2)\", \" (3)\", ... before the "
                    "extension."),
     .get = recordFlagOf<&MethodParameters::chkNumberRepeats>,
     .set = setRecordFlagOf<&MethodParameters::chkNumberRepeats>},
    {.objectName = "chkCompanions",
     .kind = FieldKind::Flag,
     .recipeKey = "Companions",
     .option = "companions",
     .help = QT_TRANSLATE_NOOP(
         "corvane", "Renamed files take their companions along: sidecars (.xmp, ...) and a raw "
                    "file's JPEG."),
     .get = recordFlagOf<&MethodParameters::chkCompanions>,
     .set = setRecordFlagOf<&MethodParameters::chkCompanions>},
    {.objectName = "companionExtensions",
     .kind = FieldKind::Text,
     .recipeKey = "CompanionExtensions",
     .option = "companion-extensions",
     .valueName = "LIST",
     .help = QT_TRANSLATE_NOOP("corvane",
                               "The extensions of companion files, separated by \",\" (default "
                               "xmp,thm,aae,pp3,dop,on1,jpg,jpeg)."),
     .rule = InputRule::FileNameText,
     .get = companionExtensionsFieldOf,
     .set = setCompanionExtensionsFieldOf},
};

} // namespace

QString resetOnEachFolderOf(const MethodParameters &p)
{
    return recordFlagOf<&MethodParameters::chkResetOnEachFolder>(p);
}

void setResetOnEachFolderOf(MethodParameters &p, const QString &value)
{
    setRecordFlagOf<&MethodParameters::chkResetOnEachFolder>(p, value);
}

std::span<const MethodField> everyMethodFields()
{
    return kEveryMethod;
}

QString fieldDefault(const MethodField &field, const ProgramSettings &settings, QDate today)
{
    const QString value = field.defaultFor ? field.defaultFor(settings, today)
                                           : QString::fromLatin1(field.defaultValue);
    // A box is clear unless its description ticks it.
    return field.kind == FieldKind::Flag ? flagText(flagFromText(value)) : value;
}

void resetFields(MethodParameters &parameters, std::span<const MethodField> fields,
                 const ProgramSettings &settings, QDate today)
{
    for (const MethodField &field : fields)
        field.set(parameters, fieldDefault(field, settings, today));
}

InputRule fieldInputRule(const MethodField &field, const MethodParameters &parameters)
{
    return field.ruleFor ? field.ruleFor(parameters) : field.rule;
}

int fieldLengthLimit(const MethodField &field, const MethodParameters &parameters)
{
    return field.lengthFor ? field.lengthFor(parameters) : field.maxLength;
}

QStringList choiceWords(const MethodField &field)
{
    if (field.choices == nullptr)
        return {};
    const QStringList items = field.choices();
    if (field.exactChoice)
        return items;
    QStringList words;
    for (const QString &item : items)
        words << (field.choiceWord ? field.choiceWord(item)
                                   : item.section(QLatin1Char(' '), 0, 0).toLower());
    return words;
}

Result<QString> acceptFieldValue(const MethodField &field, const MethodParameters &parameters,
                                 const QString &typed)
{
    switch (field.kind) {
    case FieldKind::Flag:
        if (typed == QLatin1String("1") || typed == QLatin1String("0"))
            return Result<QString>::success(typed);
        return Result<QString>::failure(QStringLiteral("1 or 0"));
    case FieldKind::Choice:
        return acceptChoice(field, typed);
    case FieldKind::Date:
        return acceptDate(typed);
    case FieldKind::Text:
    case FieldKind::Number:
        break;
    }
    return acceptTyped(field, parameters, typed);
}

QString flagText(bool flag)
{
    return flag ? QStringLiteral("1") : QStringLiteral("0");
}

bool flagFromText(const QString &text)
{
    return text == QLatin1String("1");
}

} // namespace corvane
