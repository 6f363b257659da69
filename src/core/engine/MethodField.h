#pragma once

#include "common/Result.h"
#include "common/Status.h"
#include "engine/InputRules.h"
#include "engine/MethodTab.h"

#include <QDate>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <span>

namespace corvane {

struct MethodParameters;
struct ProgramSettings;

// What kind of control a field is, and so how its value reads as text.
enum class FieldKind {
    Text,   // a line of text (or the mask's box)
    Number, // a line of digits, usually beside an up-down control
    Flag,   // a check box or one of an option pair: "1" or "0"
    Choice, // a drop-down list: one of its items as the list spells it
    Date,   // a date picker: "YYYY-MM-DD"
};

// One field of a rename method, described once in the method's unit: the window's page, the
// command line's options and their help, and a saved recipe all read it, so that both front
// ends take the same values. A method lists its fields in the order of its page.
struct MethodField
{
    // The control's objectName, which is also the parameter record's member.
    const char *objectName;
    FieldKind kind;
    // The key under which a saved recipe keeps the field.
    const char *recipeKey;
    // The command line's --option and the value's name in --help ("N", "TEXT"); nullptr where
    // the command line sets the field through the method's name (--method delete) or not at
    // all. A flag has no value name.
    const char *option = nullptr;
    const char *valueName = nullptr;
    // The option's line in --help.
    const char *help = nullptr;
    // What may be typed (Text and Number); ruleFor, when given, decides it from the record
    // (letters for an alphabetic sequence, any character for a regular expression).
    InputRule rule = InputRule::FreeText;
    InputRule (*ruleFor)(const MethodParameters &parameters) = nullptr;
    // The most characters the control takes, 0 for no limit; lengthFor, when given, decides it
    // from the record (the start and step of a sequence take no more than its padding mask).
    int maxLength = 0;
    int (*lengthFor)(const MethodParameters &parameters) = nullptr;
    // Number: the range of the up-down control beside it (typing is limited by the rule only).
    int minimum = 0;
    int maximum = 0;
    // Choice: the list's items. The command line takes an item in lower case or its first word
    // ("upper" for "Upper Case"), or with exactChoice only the item as spelled.
    QStringList (*choices)() = nullptr;
    bool exactChoice = false;
    // The command line's word for an item, where it is not the item's first word.
    QString (*choiceWord)(const QString &item) = nullptr;
    // The field's value in the record, as text of its kind.
    QString (*get)(const MethodParameters &parameters) = nullptr;
    void (*set)(MethodParameters &parameters, const QString &value) = nullptr;
    // The value of a fresh window and of Reset, as text of the field's kind ("" for an empty
    // field or a clear box); defaultFor, when given, decides it from the settings and the day
    // (the first number of a sequence, the start date).
    const char *defaultValue = "";
    QString (*defaultFor)(const ProgramSettings &settings, QDate today) = nullptr;
    // The caption of the field's label (of a flag's box) where the window makes the method's
    // page from its description, marked for translation; nullptr where the window draws the
    // page itself.
    const char *caption = nullptr;
};

// How the command line names a method: one value of --method per way the tab is used (numeric
// or alphabetic, insert or delete), with the options of the fields it takes.
struct MethodVariant
{
    const char *name; // "numeric", "insert", ...
    std::span<const char *const> options;
    // Sets what choosing the variant sets in the window (an option pair, the start value of
    // the sequence kind); nullptr for none.
    void (*choose)(MethodParameters &parameters, const ProgramSettings &settings) = nullptr;
    // After the options are taken: the couplings the window's controls keep between them.
    // given names the options on the command line.
    Status (*finish)(MethodParameters &parameters, const QStringList &given) = nullptr;
};

// The field's value in a fresh window opened on the day today.
QString fieldDefault(const MethodField &field, const ProgramSettings &settings, QDate today);
// Sets each of the fields to its default.
void resetFields(MethodParameters &parameters, std::span<const MethodField> fields,
                 const ProgramSettings &settings, QDate today);

InputRule fieldInputRule(const MethodField &field, const MethodParameters &parameters);
// The length limit that holds while the record stands as it does; 0 for none.
int fieldLengthLimit(const MethodField &field, const MethodParameters &parameters);
// The words the command line offers for a choice: the items, or their first words in lower case.
QStringList choiceWords(const MethodField &field);

// The value as the field holds it once typed (letters lowered where the field lowers them, the
// list's item for a word that names it), or, for a value the window's control would not take,
// what it takes ("digits", "a number from 0 to 256", "at most 100 characters", ...). Checked
// against the record as it stands, so fields that decide another's rule are set first.
Result<QString> acceptFieldValue(const MethodField &field, const MethodParameters &parameters,
                                 const QString &typed);

QString resetOnEachFolderOf(const MethodParameters &p);
void setResetOnEachFolderOf(MethodParameters &p, const QString &value);

// The search area's reset box, a field of each method that restarts in every folder.
inline constexpr MethodField resetOnEachFolderField{
    .objectName = "chkResetOnEachFolder",
    .kind = FieldKind::Flag,
    .recipeKey = "ResetOnEachFolder",
    .option = "reset-each-folder",
    .help = QT_TRANSLATE_NOOP("corvane", "Start the sequence or date again in every folder."),
    .get = resetOnEachFolderOf,
    .set = setResetOnEachFolderOf};

// The fields of every method, beside the tabs: repeated new names get " (2)", " (3)", ...
std::span<const MethodField> everyMethodFields();

// Reading and writing a member of the record as text of a field's kind, for the descriptions.
template <auto Part, auto Member> QString textOf(const MethodParameters &p)
{
    return (p.*Part).*Member;
}
template <auto Part, auto Member> void setTextOf(MethodParameters &p, const QString &value)
{
    (p.*Part).*Member = value;
}
QString flagText(bool flag);
bool flagFromText(const QString &text);
template <auto Part, auto Member> QString flagOf(const MethodParameters &p)
{
    return flagText((p.*Part).*Member);
}
template <auto Part, auto Member> void setFlagOf(MethodParameters &p, const QString &value)
{
    (p.*Part).*Member = flagFromText(value);
}
// A flag of the record itself rather than of one method's part.
template <auto Member> QString recordFlagOf(const MethodParameters &p)
{
    return flagText(p.*Member);
}
template <auto Member> void setRecordFlagOf(MethodParameters &p, const QString &value)
{
    p.*Member = flagFromText(value);
}

// The help line of --missing, which the Date and the ID3 Tag methods share.
inline constexpr const char *kMissingOptionHelp = QT_TRANSLATE_NOOP(
    "corvane",
    "Where a file lacks the data: date --source taken without a capture time: use-modified "
    "(its modification time), keep (leave it unchanged, the default) or stop (the preview); "
    "id3-mask with no tag values or a name of separators alone: keep (the default) or stop.");

} // namespace corvane
