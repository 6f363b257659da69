#include "MethodOptions.h"

#include "settings/ProgramSettings.h"

#include <QDate>

#include <map>
#include <optional>
#include <set>

namespace corvane::cli {

using namespace Qt::StringLiterals;

namespace {

struct OptionSpec
{
    const char *name;
    const char *valueName; // nullptr for a flag
    const char *description;
};

const OptionSpec kMethodOptions[] = {
    {"start", "TEXT", "First value of a numeric or alphabetic sequence (Start With)."},
    {"step", "TEXT", "Step of the sequence or of the date (Increment by)."},
    {"padding", "MASK", "Padding mask of the sequence value."},
    {"decrement", nullptr, "Count down instead of up."},
    {"insert-before", nullptr, "Put the old name before the sequence value."},
    {"insert-after", nullptr, "Put the old name after the sequence value."},
    {"reset-each-folder", nullptr, "Start the sequence or date again in every folder."},
    {"text", "TEXT", "Text to insert."},
    {"position", "N", "Character position of the insert."},
    {"from", "N", "First character to delete."},
    {"count", "N", "Number of characters to delete."},
    {"find", "TEXT", "Text to replace or remove."},
    {"with", "TEXT", "Replacement text."},
    {"case-sensitive", nullptr, "Compare letter case when finding the text."},
    {"all", nullptr, "Replace or remove every occurrence."},
    {"first", "N", "First occurrence to replace (Start on Occurance)."},
    {"occurrences", "N", "Number of occurrences to replace (Occurance Count)."},
    {"prefix", "TEXT", "Text before the name or the date."},
    {"suffix", "TEXT", "Text after the name or the date."},
    {"date", "YYYY-MM-DD", "First date (default today)."},
    {"period", "day|month|year", "Unit of the date step."},
    {"part1", "P", "First date part (None, D, DD, DDD, DDDD, M, MM, MMM, MMMM, Y, YY, YYY, YYYY)."},
    {"part2", "P", "Second date part."},
    {"part3", "P", "Third date part."},
    {"sep1", "S", "Separator after the first date part."},
    {"sep2", "S", "Separator after the second date part."},
    {"name-case", "none|upper|lower|proper", "Letter case of the name."},
    {"ext-case", "none|upper|lower|proper", "Letter case of the extension."},
    {"reverse", nullptr, "Reverse the name."},
    {"remove-extension", nullptr, "Drop the extension."},
    {"extension", "TEXT", "Add or change the extension."},
    {"mask", "TEXT", "ID3 mask, such as \"<ID3V1!Artist> - <ID3V1!Title>.mp3\"."},
};

const std::set<QString> kSequence = {
    u"start"_s,         u"step"_s,         u"padding"_s,          u"decrement"_s,
    u"insert-before"_s, u"insert-after"_s, u"reset-each-folder"_s};

const std::map<QString, std::set<QString>> &optionsByMethod()
{
    static const std::map<QString, std::set<QString>> table = {
        {u"numeric"_s, kSequence},
        {u"alphabetic"_s, kSequence},
        {u"insert"_s, {u"text"_s, u"position"_s}},
        {u"delete"_s, {u"from"_s, u"count"_s}},
        {u"replace"_s,
         {u"find"_s, u"with"_s, u"case-sensitive"_s, u"all"_s, u"first"_s, u"occurrences"_s}},
        {u"remove"_s, {u"find"_s, u"case-sensitive"_s, u"all"_s, u"first"_s, u"occurrences"_s}},
        {u"prefix-suffix"_s, {u"prefix"_s, u"suffix"_s}},
        {u"date"_s,
         {u"date"_s, u"step"_s, u"period"_s, u"part1"_s, u"part2"_s, u"part3"_s, u"sep1"_s,
          u"sep2"_s, u"prefix"_s, u"suffix"_s, u"decrement"_s, u"reset-each-folder"_s}},
        {u"general"_s,
         {u"name-case"_s, u"ext-case"_s, u"reverse"_s, u"remove-extension"_s, u"extension"_s}},
        {u"id3-mask"_s, {u"mask"_s}},
    };
    return table;
}

// A word typed on the command line (the list item in lower case, or its first word) to the
// text the window's drop-down list shows.
std::optional<QString> choiceText(const QString &value, const QStringList &choices)
{
    const QString word = value.toLower();
    for (const QString &choice : choices) {
        if (choice.toLower() == word || choice.section(u' ', 0, 0).toLower() == word)
            return choice;
    }
    return std::nullopt;
}

} // namespace

void addMethodOptions(QCommandLineParser &parser)
{
    parser.addOption(
        QCommandLineOption(u"method"_s,
                           u"Rename method: numeric, alphabetic, insert, delete, replace, "
                           "remove, prefix-suffix, date, general, id3-mask."_s,
                           u"NAME"_s));
    for (const OptionSpec &entry : kMethodOptions) {
        const QString name = QString::fromLatin1(entry.name);
        const QString description = QString::fromLatin1(entry.description);
        if (entry.valueName != nullptr)
            parser.addOption(
                QCommandLineOption(name, description, QString::fromLatin1(entry.valueName)));
        else
            parser.addOption(QCommandLineOption(name, description));
    }
}

MethodChoice methodFromOptions(const QCommandLineParser &parser, const ProgramSettings &settings)
{
    MethodChoice choice;
    MethodParameters &p = choice.parameters;
    p = defaultMethodParameters(settings);

    if (!parser.isSet(u"method"_s)) {
        choice.error = u"--method is required"_s;
        return choice;
    }
    const QString method = parser.value(u"method"_s);
    const auto allowed = optionsByMethod().find(method);
    if (allowed == optionsByMethod().end()) {
        choice.error = u"unknown method \"%1\""_s.arg(method);
        return choice;
    }
    for (const OptionSpec &entry : kMethodOptions) {
        const QString name = QString::fromLatin1(entry.name);
        if (parser.isSet(name) && allowed->second.count(name) == 0) {
            choice.error = u"--%1 is not an option of the %2 method"_s.arg(name, method);
            return choice;
        }
    }

    const auto set = [&](const char *name, QString &field) {
        const QString option = QString::fromLatin1(name);
        if (parser.isSet(option))
            field = parser.value(option);
    };
    const auto flag = [&](const char *name) { return parser.isSet(QString::fromLatin1(name)); };

    if (method == u"numeric" || method == u"alphabetic") {
        p.selectedTab = MethodTab::AlphaNumeric;
        AlphaNumericParameters &a = p.alphaNumeric;
        chooseSequenceKind(a, method == u"alphabetic", settings);
        set("start", a.txtStartWith);
        set("step", a.txtIncrement);
        set("padding", a.txtPadding);
        a.optDecrement = flag("decrement");
        a.chkInsertBefore = flag("insert-before");
        a.chkInsertAfter = flag("insert-after");
        p.chkResetOnEachFolder = flag("reset-each-folder");
    } else if (method == u"insert" || method == u"delete") {
        p.selectedTab = MethodTab::InsertDelete;
        InsertDeleteParameters &d = p.insertDelete;
        d.optDelete = method == u"delete";
        set("text", d.txtInsText);
        set("position", d.txtInsCharPos);
        set("from", d.txtDelFromChar);
        set("count", d.txtDelNoOfChars);
    } else if (method == u"replace" || method == u"remove") {
        p.selectedTab = MethodTab::ReplaceRemove;
        ReplaceRemoveParameters &r = p.replaceRemove;
        r.optRemove = method == u"remove";
        set("find", r.txtReplaceThis);
        set("with", r.txtReplaceWith);
        r.chkCaseSensitive = flag("case-sensitive");
        r.chkAllOccurance = flag("all");
        if (!r.chkAllOccurance) {
            set("first", r.txtStartOnOccurance);
            set("occurrences", r.txtOccuranceCount);
        }
    } else if (method == u"prefix-suffix") {
        p.selectedTab = MethodTab::PrefixSuffix;
        set("prefix", p.prefixSuffix.txtPrefix);
        set("suffix", p.prefixSuffix.txtSuffix);
    } else if (method == u"date") {
        p.selectedTab = MethodTab::Date;
        DateParameters &d = p.date;
        if (parser.isSet(u"date"_s)) {
            d.dtpStartDate = QDate::fromString(parser.value(u"date"_s), Qt::ISODate);
            if (!d.dtpStartDate.isValid()) {
                choice.error =
                    u"invalid --date \"%1\": expected YYYY-MM-DD"_s.arg(parser.value(u"date"_s));
                return choice;
            }
        }
        set("step", d.txtDtIncrementBy);
        if (parser.isSet(u"period"_s)) {
            const auto period = choiceText(parser.value(u"period"_s), periodChoices());
            if (!period) {
                choice.error = u"invalid --period \"%1\": expected day, month or year"_s.arg(
                    parser.value(u"period"_s));
                return choice;
            }
            d.cmbPeriod = *period;
        }
        QString *parts[] = {&d.cmbDtPart1, &d.cmbDtPart2, &d.cmbDtPart3};
        for (int i = 0; i < 3; ++i) {
            const QString option = u"part%1"_s.arg(i + 1);
            if (!parser.isSet(option))
                continue;
            const QString value = parser.value(option);
            if (!datePartChoices().contains(value)) {
                choice.error =
                    u"invalid --%1 \"%2\": expected None, D, DD, DDD, DDDD, M, MM, MMM, MMMM, "
                    "Y, YY, YYY or YYYY"_s.arg(option, value);
                return choice;
            }
            *parts[i] = value;
        }
        set("sep1", d.txtSep1);
        set("sep2", d.txtSep2);
        set("prefix", d.txtDtPrefix);
        set("suffix", d.txtDtSuffix);
        d.optDtDecrement = flag("decrement");
        p.chkResetOnEachFolder = flag("reset-each-folder");
    } else if (method == u"general") {
        p.selectedTab = MethodTab::General;
        GeneralParameters &g = p.general;
        for (const auto &[option, field] : {std::pair{u"name-case"_s, &g.cmbNewFileNameFormat},
                                            std::pair{u"ext-case"_s, &g.cmbExtensionFormat}}) {
            if (!parser.isSet(option))
                continue;
            const auto text = choiceText(parser.value(option), caseFormatChoices());
            if (!text) {
                choice.error = u"invalid --%1 \"%2\": expected none, upper, lower or proper"_s.arg(
                    option, parser.value(option));
                return choice;
            }
            *field = *text;
        }
        g.chkReverseFileName = flag("reverse");
        g.chkRemoveExtension = flag("remove-extension");
        if (parser.isSet(u"extension"_s)) {
            if (g.chkRemoveExtension) {
                choice.error = u"--extension and --remove-extension exclude each other"_s;
                return choice;
            }
            g.chkAddChangeExtension = true;
            g.txtAddChangeExtension = parser.value(u"extension"_s);
        }
    } else {
        p.selectedTab = MethodTab::ID3Tag;
        set("mask", p.id3Mask.txtMaskPreview);
    }
    return choice;
}

} // namespace corvane::cli
