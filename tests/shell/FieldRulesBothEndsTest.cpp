#include "ShellFixture.h"

#include "CommandParser.h"
#include "MethodOptions.h"
#include "engine/MethodField.h"
#include "engine/MethodTable.h"
#include "engine/MethodUnit.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QProcess>
#include <QRadioButton>

using namespace corvane;
using namespace corvane::test;

namespace {

// A way of using a method: its --method value and the controls set first, in the window and as
// options alike (an alphabetic sequence, a padding mask, a regular expression).
struct Scenario
{
    const char *method;
    QList<std::pair<const char *, QString>> setUp; // objectName and value ("1" ticks a flag)
};

const Scenario kScenarios[] = {
    {"numeric", {}},
    {"numeric", {{"txtPadding", "000"}}},
    {"alphabetic", {{"optAlphabetic", "1"}}},
    {"alphabetic", {{"optAlphabetic", "1"}, {"txtPadding", "00"}}},
    {"insert", {}},
    {"delete", {{"optDelete", "1"}}},
    {"replace", {}},
    {"replace", {{"chkRegularExpression", "1"}}},
    {"remove", {{"optRemove", "1"}}},
    {"prefix-suffix", {}},
    {"date", {}},
    {"general", {}},
    {"id3-mask", {}},
};

// Values at, inside and past the limits a field's rule and length give it, and of the wrong
// kind.
QStringList valuesFor(const MethodField &field)
{
    QStringList values{"",   "1",   "12",  "255", "256", "257", "300", "1000", "1x", "-1",
                       " 2", "abc", "ABc", "a1",  "a/b", "a:b", "x*y", "26",   "27"};
    if (field.maxLength > 0)
        values << QString(field.maxLength, 'x') << QString(field.maxLength + 1, 'x')
               << QString(field.maxLength, '9') << QString(field.maxLength + 1, '9');
    values << QString(150, 'x') << "123"
           << "1234"
           << "ab"
           << "abc";
    return values;
}

const MethodUnit &unitOf(const char *method)
{
    for (const MethodUnit *unit : methodUnits()) {
        for (const MethodVariant &variant : unit->variants) {
            if (QLatin1StringView(variant.name) == method)
                return *unit;
        }
    }
    ADD_FAILURE() << method;
    return *methodUnits().front();
}

QStringList optionArguments(const MethodUnit &unit, const Scenario &scenario)
{
    QStringList arguments{"--method", scenario.method};
    for (const auto &[name, value] : scenario.setUp) {
        const MethodField *field = findMethodField(unit.tab, QLatin1StringView(name));
        if (field == nullptr || field->option == nullptr)
            continue; // chosen by the method's name
        arguments << QStringLiteral("--") + field->option;
        if (field->kind != FieldKind::Flag)
            arguments << value;
    }
    return arguments;
}

// What the command line makes of the value: the field's text, or nothing when refused.
std::optional<QString> commandLineHolds(const MethodUnit &unit, const MethodField &field,
                                        const Scenario &scenario, const QString &typed)
{
    cli::CommandParser command("preview", {});
    cli::addMethodOptions(command);
    QStringList arguments = optionArguments(unit, scenario);
    arguments.prepend("corvane-cli");
    arguments << QStringLiteral("--") + field.option << typed;
    if (!command.options().parse(arguments))
        return std::nullopt;
    const Result<MethodParameters> parsed =
        cli::methodFromOptions(command.options(), ProgramSettings{});
    if (!parsed)
        return std::nullopt;
    return field.get(parsed.value());
}

class FieldRulesBothEndsTest : public ShellTest
{
protected:
    void setUpWindow(const MethodUnit &unit, const Scenario &scenario)
    {
        window->ResetMethod(unit.tab);
        window->clickTab(static_cast<int>(unit.tab));
        for (const auto &[name, value] : scenario.setUp) {
            if (auto *button = window->findChild<QAbstractButton *>(name))
                button->click();
            else
                field(name)->setText(value);
        }
    }

    // What the window's control holds once the value is typed (or pasted) into it.
    QString windowHolds(const MethodField &described, const QString &typed)
    {
        QLineEdit *edit = field(described.objectName);
        edit->selectAll();
        edit->del();
        edit->insert(typed);
        return edit->text();
    }
};

} // namespace

// Every typed field of every method takes the same values in the window and on the command
// line: what the window's control would not hold as typed is refused by the command line.
TEST_F(FieldRulesBothEndsTest, EveryTypedFieldTakesTheSameValuesInBothFrontEnds)
{
    int compared = 0;
    for (const Scenario &scenario : kScenarios) {
        const MethodUnit &unit = unitOf(scenario.method);
        const MethodVariant *variant = nullptr;
        for (const MethodVariant &v : unit.variants) {
            if (QLatin1StringView(v.name) == scenario.method)
                variant = &v;
        }
        for (const char *option : variant->options) {
            const MethodField &described = *findMethodOption(unit.tab, QLatin1StringView(option));
            if (described.kind != FieldKind::Text && described.kind != FieldKind::Number)
                continue;
            if (window->findChild<QLineEdit *>(described.objectName) == nullptr)
                continue; // the mask's box takes any text, as the option does
            for (const QString &typed : valuesFor(described)) {
                SCOPED_TRACE(optionArguments(unit, scenario).join(' ').toStdString() + " --" +
                             option + " \"" + typed.toStdString() + "\"");
                setUpWindow(unit, scenario);
                const QString held = windowHolds(described, typed);
                const bool windowTakes = held.compare(typed, Qt::CaseInsensitive) == 0;
                const std::optional<QString> cli =
                    commandLineHolds(unit, described, scenario, typed);
                EXPECT_EQ(windowTakes, cli.has_value())
                    << "window holds \"" << held.toStdString() << "\"";
                if (windowTakes && cli) {
                    EXPECT_EQ(*cli, held);
                }
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 500);
}

// The dates the window's picker offers are the dates the command line takes.
TEST_F(FieldRulesBothEndsTest, TheStartDateTakesTheSameDatesInBothFrontEnds)
{
    const MethodField &described =
        *findMethodField(MethodTab::Date, QLatin1StringView("dtpStartDate"));
    auto *picker = find<QDateEdit>("dtpStartDate");
    for (const QDate date :
         {QDate(99, 12, 31), QDate(100, 1, 1), QDate(2026, 12, 5), QDate(9999, 12, 31)}) {
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        picker->setDate(QDate(2000, 1, 1));
        picker->setDate(date);
        const bool windowTakes = picker->date() == date;
        const Scenario scenario{"date", {}};
        const std::optional<QString> cli =
            commandLineHolds(unitOf("date"), described, scenario, date.toString("yyyy-MM-dd"));
        EXPECT_EQ(windowTakes, cli.has_value());
    }
    EXPECT_FALSE(commandLineHolds(unitOf("date"), described, {"date", {}}, "5.12.2026"));
}

// The faults this guards against, as a user meets them: refused with a usage error (exit 2)
// naming the option and what it takes, before anything is listed.
TEST(FieldRulesCommandLine, ValuesTheWindowCannotTakeAreUsageErrors)
{
    TempFolder folder;
    folder.writeFile("a.txt");
    const struct
    {
        QStringList arguments;
        QString error;
    } cases[] = {
        {{"--method", "insert", "--text", "X", "--position", "300"},
         "invalid --position \"300\": expected a number from 0 to 256"},
        {{"--method", "insert", "--text", QString(150, 'x')},
         "invalid --text \"" + QString(150, 'x') + "\": expected at most 100 characters"},
        {{"--method", "insert", "--text", "X", "--position", "1x"},
         "invalid --position \"1x\": expected a number from 0 to 256"},
        {{"--method", "numeric", "--start", "7a"}, "invalid --start \"7a\": expected digits"},
        {{"--method", "date", "--step", "1.5"}, "invalid --step \"1.5\": expected digits"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QProcess cli;
        cli.start(CORVANE_CLI_PATH,
                  QStringList{"preview"} + c.arguments + QStringList{folder.path()});
        ASSERT_TRUE(cli.waitForFinished(-1));
        EXPECT_EQ(cli.exitCode(), 2);
        EXPECT_TRUE(QString::fromUtf8(cli.readAllStandardError()).contains(c.error));
        EXPECT_TRUE(cli.readAllStandardOutput().isEmpty());
    }
}
