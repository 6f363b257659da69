#include "MethodFixture.h"

#include "engine/MethodDispatch.h"

#include <functional>

using namespace corvane;
using namespace corvane::test;

namespace {

using TabDispatchTest = MethodFixture;

// The tab's fields, as the window holds them, reach the method with their defaults applied.
TEST_F(TabDispatchTest, FieldsOfEachTabReachTheirMethod)
{
    struct Case
    {
        const char *title;
        std::function<void(MethodParameters &)> set;
        QStringList expected;
    };
    const Case cases[] = {
        {"insert at the default position",
         [](auto &p) {
             p.selectedTab = MethodTab::InsertDelete;
             p.insertDelete.txtInsText = "x";
             p.insertDelete.txtInsCharPos = " ";
         },
         {"xa-b-c.txt", "xb.txt"}},
        {"delete with an empty count",
         [](auto &p) {
             p.selectedTab = MethodTab::InsertDelete;
             p.insertDelete.optDelete = true;
             p.insertDelete.txtDelFromChar = "2";
         },
         {"a.txt", "b.txt"}},
        {"remove ignores the replacement",
         [](auto &p) {
             p.selectedTab = MethodTab::ReplaceRemove;
             p.replaceRemove.optRemove = true;
             p.replaceRemove.txtReplaceThis = "-";
             p.replaceRemove.txtReplaceWith = "+";
             p.replaceRemove.txtStartOnOccurance = "2";
         },
         {"a-bc.txt", "b.txt"}},
        {"all occurrences ignore the occurrence fields",
         [](auto &p) {
             p.selectedTab = MethodTab::ReplaceRemove;
             p.replaceRemove.txtReplaceThis = "-";
             p.replaceRemove.txtReplaceWith = "+";
             p.replaceRemove.chkAllOccurance = true;
             p.replaceRemove.txtStartOnOccurance = "5";
             p.replaceRemove.txtOccuranceCount = "0";
         },
         {"a+b+c.txt", "b.txt"}},
        {"prefix and suffix",
         [](auto &p) {
             p.selectedTab = MethodTab::PrefixSuffix;
             p.prefixSuffix.txtSuffix = "_z";
         },
         {"a-b-c_z.txt", "b_z.txt"}},
        {"general",
         [](auto &p) {
             p.selectedTab = MethodTab::General;
             p.general.cmbExtensionFormat = "Upper Case";
         },
         {"a-b-c.TXT", "b.TXT"}},
        {"date by months",
         [](auto &p) {
             p.selectedTab = MethodTab::Date;
             p.date.dtpStartDate = QDate(2026, 1, 31);
             p.date.cmbPeriod = "Month";
             p.date.txtDtIncrementBy = "1";
             p.date.cmbDtPart2 = "MM";
         },
         {"31012026.txt", "28022026.txt"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        parameters = MethodParameters{};
        c.set(parameters);
        setRows({{"a-b-c.txt"}, {"b.txt"}});
        const Status status = runSelectedMethod(context);
        ASSERT_TRUE(status.ok()) << status.error().toStdString() << errorText.toStdString();
        EXPECT_EQ(newNames(), c.expected);
    }
}

} // namespace
