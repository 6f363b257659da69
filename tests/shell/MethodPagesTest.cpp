#include "FixedClock.h"
#include "MethodTabs.h"
#include "engine/MethodField.h"
#include "engine/MethodTable.h"
#include "engine/MethodUnit.h"
#include "settings/ProgramSettings.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace corvane;

namespace {

// A value of the field's kind other than its default, that its control takes.
QString otherValue(const MethodField &field, const QString &fallback)
{
    switch (field.kind) {
    case FieldKind::Flag:
        return flagText(!flagFromText(fallback));
    case FieldKind::Choice: {
        const QStringList items = field.choices();
        return items.last() == fallback ? items.first() : items.last();
    }
    case FieldKind::Date:
        return QStringLiteral("2001-02-03");
    case FieldKind::Number:
        return fallback == QLatin1String("7") ? QStringLiteral("8") : QStringLiteral("7");
    case FieldKind::Text:
        break;
    }
    return fallback == QLatin1String("q") ? QStringLiteral("r") : QStringLiteral("q");
}

struct Pages
{
    ProgramSettings settings = [] {
        ProgramSettings s;
        s.MinNumVal = 5;
        return s;
    }();
    test::FixedClock clock;
    QDate today = clock.now().date();
    MethodTabs tabs{settings, clock};
};

} // namespace

// Every page shows each field at the default its description gives, reads back what it shows,
// and Reset brings every field of the tab back (the ID3 Tag tab keeps its mask).
TEST(MethodPagesTest, ShowEachFieldsDefaultReadItBackAndResetToIt)
{
    Pages pages;
    const MethodParameters fresh = pages.tabs.parameters();
    MethodParameters changed = fresh;
    for (const MethodUnit *unit : methodUnits()) {
        for (const MethodField &field : unit->fields) {
            SCOPED_TRACE(field.objectName);
            const QString expected = fieldDefault(field, pages.settings, pages.today);
            EXPECT_EQ(field.get(fresh), expected);
            field.set(changed, otherValue(field, expected));
        }
    }
    EXPECT_EQ(fresh.alphaNumeric.txtStartWith, "5");
    EXPECT_EQ(fresh.date.dtpStartDate, pages.today);

    for (const MethodUnit *unit : methodUnits()) {
        SCOPED_TRACE(unit->key);
        pages.tabs.setParameters(changed);
        pages.tabs.resetTab(unit->tab);
        const MethodParameters reset = pages.tabs.parameters();
        for (const MethodField &field : unit->fields) {
            SCOPED_TRACE(field.objectName);
            EXPECT_EQ(field.get(reset),
                      unit->resetKeepsFields ? field.get(changed) : field.get(fresh));
        }
    }
}

// A page made from its method's description looks like a drawn one: a label per field with its
// caption and the field as buddy, the fields in tab order, their limits from the description.
TEST(MethodPagesTest, APlainFormIsMadeFromItsMethodsFields)
{
    Pages pages;
    QWidget *page = pages.tabs.widget(static_cast<int>(MethodTab::PrefixSuffix));
    const auto *prefix = page->findChild<QLineEdit *>(QStringLiteral("txtPrefix"));
    const auto *suffix = page->findChild<QLineEdit *>(QStringLiteral("txtSuffix"));
    ASSERT_NE(prefix, nullptr);
    ASSERT_NE(suffix, nullptr);
    for (const auto &[labelName, caption, buddy] :
         {std::tuple{"lblPrefix", "Prefix", prefix}, std::tuple{"lblSuffix", "Suffix", suffix}}) {
        const auto *label = page->findChild<QLabel *>(QLatin1String(labelName));
        ASSERT_NE(label, nullptr) << labelName;
        EXPECT_EQ(label->text(), caption);
        EXPECT_EQ(label->buddy(), buddy);
    }
    const QWidget *next = prefix->nextInFocusChain();
    while (!(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    EXPECT_EQ(next, suffix);
    EXPECT_NE(prefix->validator(), nullptr);
}
