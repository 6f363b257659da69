#include "MethodFixture.h"

#include "engine/MethodDispatch.h"
#include "engine/methods/ListMethod.h"

using namespace corvane;
using namespace corvane::test;

namespace {

class ListTest : public MethodFixture
{
protected:
    void SetUp() override
    {
        setRows({{"a.txt"}, {"b.jpg", false}, {"c"}, {"d.tar.gz"}});
        parameters.selectedTab = MethodTab::List;
    }
};

} // namespace

// One line per ticked row in grid order; "Keep extension" gives a line without one the row's.
TEST_F(ListTest, NamesTheTickedRowsLineByLine)
{
    struct Case
    {
        const char *text;
        bool keepExtension;
        QStringList names;
    };
    const Case cases[] = {
        {"one\ntwo\nthree", false, {"one", "two", "three"}},
        {"one\r\ntwo.md\r\nthree\r\n", true, {"one.txt", "two.md", "three.gz"}},
        {" spaced \n.hidden\nx.y", true, {" spaced .txt", ".hidden", "x.y"}},
    };
    for (const Case &c : cases) {
        parameters.list.txtNewNames = c.text;
        parameters.list.chkKeepExtension = c.keepExtension;
        ASSERT_TRUE(ran(runSelectedMethod(context)).ok()) << errorText.toStdString();
        EXPECT_EQ(newNames(), c.names) << c.text;
        EXPECT_EQ(recordRows(), (QList<int>{1, 3, 4}));
    }
}

// A list that does not fit the ticked rows is refused with what is wrong, before any record.
TEST_F(ListTest, RefusesAListThatDoesNotFit)
{
    struct Case
    {
        const char *text;
        const char *why;
    };
    const Case cases[] = {
        {"one\ntwo", "The list holds 2 name(s) for 3 ticked row(s)"},
        {"one\ntwo\nthree\nfour", "The list holds 4 name(s) for 3 ticked row(s)"},
        {"", "The list holds 0 name(s) for 3 ticked row(s)"},
        {"one\n\nthree", "Line 2 of the list is empty."},
        {"one\ntwo\nsub/three", "Line 3 of the list holds \"/\""},
    };
    for (const Case &c : cases) {
        seedEarlierRun();
        parameters.list.txtNewNames = c.text;
        EXPECT_FALSE(ran(runSelectedMethod(context)).ok());
        EXPECT_TRUE(errorText.startsWith(failureHead() + c.why)) << errorText.toStdString();
        EXPECT_EQ(records.Count(), 1);
    }
}

// Names read from a file keep bytes that are not UTF-8; NUL-separated lists may hold any name.
TEST_F(ListTest, ListsFromBytesKeepTheirBytes)
{
    EXPECT_EQ(listTextFromBytes("a\xff.txt\nb\n", false),
              "a" + QString(QChar(0xDCFF)) + ".txt\nb\n");
    EXPECT_EQ(listedNames(listTextFromBytes(QByteArray("one\0two words\0", 14), true)),
              (QStringList{"one", "two words"}));
}
