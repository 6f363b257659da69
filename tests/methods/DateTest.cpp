#include "MethodFixture.h"

#include "MediaFixtures.h"
#include "TempFolder.h"
#include "engine/MethodDispatch.h"
#include "engine/ParameterValidation.h"
#include "engine/methods/ClockShift.h"
#include "engine/methods/DateMethod.h"

#include <ctime>

using namespace corvane;
using namespace corvane::test;

namespace {

// The Date tab's arguments, at the tab's defaults unless a test changes them.
struct DateArgs
{
    QDate start{2026, 12, 5};
    qint16 step = 1;
    QChar period = 'D';
    QString part1 = "DD";
    QString part2 = "MMM";
    QString part3 = "YYYY";
    QString sep1;
    QString sep2;
    QString prefix;
    QString suffix;
    bool decrement = false;
};

class DateTest : public MethodFixture
{
protected:
    bool run(const DateArgs &a)
    {
        return ran(GenerateDateNames(context, a.start, a.step, a.period, a.part1, a.part2, a.part3,
                                     a.sep1, a.sep2, a.prefix, a.suffix, a.decrement))
            .ok();
    }
    void setThreeFiles() { setRows({{"a.jpg"}, {"b.jpg"}, {"c.jpg"}}); }
};

TEST(AddPeriodTest, CalendarArithmetic)
{
    struct Case
    {
        QDate date;
        char period;
        int n;
        std::optional<QDate> expected;
    };
    const Case cases[] = {
        {{2026, 12, 31}, 'D', 1, QDate(2027, 1, 1)},  {{2026, 3, 1}, 'D', -1, QDate(2026, 2, 28)},
        {{2024, 3, 1}, 'D', -1, QDate(2024, 2, 29)},  {{2026, 1, 31}, 'M', 1, QDate(2026, 2, 28)},
        {{2024, 1, 31}, 'M', 1, QDate(2024, 2, 29)},  {{2026, 3, 31}, 'M', -1, QDate(2026, 2, 28)},
        {{2024, 3, 31}, 'M', -1, QDate(2024, 2, 29)}, {{2026, 1, 1}, 'M', -1, QDate(2025, 12, 1)},
        {{2026, 5, 31}, 'M', 13, QDate(2027, 6, 30)}, {{2024, 2, 29}, 'Y', 1, QDate(2025, 2, 28)},
        {{2024, 2, 29}, 'Y', -1, QDate(2023, 2, 28)}, {{2024, 2, 29}, 'Y', 4, QDate(2028, 2, 29)},
        {{2026, 6, 15}, 'd', 2, QDate(2026, 6, 17)},  {{9999, 12, 31}, 'D', 0, QDate(9999, 12, 31)},
        {{9999, 12, 31}, 'D', 1, std::nullopt},       {{9999, 12, 1}, 'M', 1, std::nullopt},
        {{100, 1, 1}, 'D', -1, std::nullopt},         {{101, 6, 1}, 'Y', -1, QDate(100, 6, 1)},
        {{101, 6, 1}, 'Y', -2, std::nullopt},         {{2026, 1, 1}, 'Y', 8000, std::nullopt},
        {{2026, 1, 1}, 'W', 1, std::nullopt},         {{}, 'D', 1, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString() + " " + c.period +
                     std::to_string(c.n));
        EXPECT_EQ(AddPeriod(c.date, QChar(c.period), c.n), c.expected);
    }
}

TEST_F(DateTest, NamesFromTheWorkedSettings)
{
    struct Case
    {
        const char *title;
        DateArgs args;
        QStringList expected;
    };
    const auto with = [](auto change) {
        DateArgs a;
        change(a);
        return a;
    };
    const Case cases[] = {
        {"defaults", DateArgs{}, {"05Dec2026.jpg", "06Dec2026.jpg", "07Dec2026.jpg"}},
        {"iso with prefix",
         with([](auto &a) {
             a.part1 = "YYYY", a.part2 = "MM", a.part3 = "DD", a.sep1 = a.sep2 = "-",
             a.prefix = "IMG_";
         }),
         {"IMG_2026-12-05.jpg", "IMG_2026-12-06.jpg", "IMG_2026-12-07.jpg"}},
        {"month ends carry on",
         with([](auto &a) {
             a.start = QDate(2026, 1, 31), a.period = 'M', a.part2 = "MM", a.sep1 = a.sep2 = ".";
         }),
         {"31.01.2026.jpg", "28.02.2026.jpg", "28.03.2026.jpg"}},
        {"years down",
         with([](auto &a) {
             a.decrement = true, a.period = 'Y', a.part1 = "YYYY", a.part2 = a.part3 = "None";
         }),
         {"2026.jpg", "2025.jpg", "2024.jpg"}},
        {"weekday with suffix",
         with([](auto &a) { a.part1 = "DDDD", a.part2 = a.part3 = "None", a.suffix = "_trip"; }),
         {"Saturday_trip.jpg", "Sunday_trip.jpg", "Monday_trip.jpg"}},
        {"month back over the year",
         with([](auto &a) {
             a.start = QDate(2026, 1, 1), a.decrement = true, a.period = 'M', a.part2 = "MM",
             a.sep1 = a.sep2 = ".";
         }),
         {"01.01.2026.jpg", "01.12.2025.jpg", "01.11.2025.jpg"}},
        {"leap day back by years",
         with([](auto &a) {
             a.start = QDate(2028, 2, 29), a.decrement = true, a.period = 'Y', a.step = 4,
             a.part2 = "MM", a.sep1 = a.sep2 = "-";
         }),
         {"29-02-2028.jpg", "29-02-2024.jpg", "29-02-2020.jpg"}},
        {"step zero",
         with([](auto &a) { a.step = 0; }),
         {"05Dec2026.jpg", "05Dec2026.jpg", "05Dec2026.jpg"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        setThreeFiles();
        ASSERT_TRUE(run(c.args));
        EXPECT_EQ(newNames(), c.expected);
    }
}

TEST_F(DateTest, PatternPartsTakeTheLongestMatch)
{
    struct Case
    {
        QString part1, sep1, part2, sep2, part3;
        QString expected;
    };
    // Saturday 5 December 2026, day 339 of the year.
    const Case cases[] = {
        {"D", "", "M", "", "Y", "512339"},
        {"DDD", " ", "MMMM", " ", "YY", "Sat December 26"},
        {"YYY", "", "None", "", "None", "26339"},
        {"None", "-", "MMM", "", "None", "-Dec"},
        {"None", "", "None", "_", "None", "_"},
        {"DD", "DD", "None", "", "None", "Saturday"},
        {"D", "", "D", "", "None", "05"},
        {"M", "", "MMMM", "", "None", "December12"},
        {"DD", "MMMMM", "None", "", "None", "05December12"},
        {"YYYY", " w6 (x) ", "DD", "", "None", "2026 w6 (x) 05"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        setRows({{"notes"}});
        DateArgs a;
        a.part1 = c.part1, a.sep1 = c.sep1, a.part2 = c.part2, a.sep2 = c.sep2, a.part3 = c.part3;
        ASSERT_TRUE(run(a));
        EXPECT_EQ(newNames(), QStringList{c.expected});
    }
}

TEST_F(DateTest, EmptyPatternWritesTheShortDateForm)
{
    setRows({{"a.jpg"}});
    DateArgs a;
    a.part1 = a.part2 = a.part3 = "None";
    a.prefix = "p";
    ASSERT_TRUE(run(a));
    EXPECT_EQ(
        newNames(),
        QStringList{"p" + QLocale::system().toString(a.start, QLocale::ShortFormat) + ".jpg"});
}

TEST_F(DateTest, ResetOnEachFolderComparesWithTheRowAboveCheckedOrNot)
{
    parameters.chkResetOnEachFolder = true;
    setRows({{"1.jpg", true, "/X"},
             {"2.jpg", true, "/X"},
             {"3.jpg", true, "/Y"},
             {"4.jpg", true, "/X"},
             {"5.jpg", true, "/X"},
             {"6.jpg", false, "/Y"},
             {"7.jpg", true, "/X"}});
    ASSERT_TRUE(run(DateArgs{}));
    EXPECT_EQ(newNames(), (QStringList{"05Dec2026.jpg", "06Dec2026.jpg", "05Dec2026.jpg",
                                       "05Dec2026.jpg", "06Dec2026.jpg", "05Dec2026.jpg"}));
    EXPECT_EQ(recordRows(), (QList<int>{1, 2, 3, 4, 5, 7}));

    // Without the option the date runs on across folders.
    parameters.chkResetOnEachFolder = false;
    ASSERT_TRUE(run(DateArgs{}));
    EXPECT_EQ(newNames().last(), "10Dec2026.jpg");
}

TEST_F(DateTest, TheDateMovesOnlyWhenAFurtherCheckedRowNeedsIt)
{
    DateArgs a;
    a.start = QDate(9999, 12, 30);
    a.part2 = "MM", a.sep1 = a.sep2 = ".";

    // The last checked row lies at the end of the calendar, and an unchecked row follows.
    setRows({{"a.jpg"}, {"b.jpg"}, {"c.jpg", false}});
    ASSERT_TRUE(run(a));
    EXPECT_EQ(newNames(), (QStringList{"30.12.9999.jpg", "31.12.9999.jpg"}));

    // A reset starts a folder again at the start date, so no step beyond it is needed.
    parameters.chkResetOnEachFolder = true;
    setRows({{"a.jpg", true, "/X"},
             {"b.jpg", true, "/X"},
             {"c.jpg", true, "/Y"},
             {"d.jpg", true, "/Y"}});
    ASSERT_TRUE(run(a));
    EXPECT_EQ(newNames(), (QStringList{"30.12.9999.jpg", "31.12.9999.jpg", "30.12.9999.jpg",
                                       "31.12.9999.jpg"}));
}

TEST_F(DateTest, LeavingTheYearRangeFailsAndKeepsTheEarlierRecords)
{
    DateArgs a;
    a.start = QDate(101, 3, 1);
    a.decrement = true;
    a.period = 'Y';
    setRows({{"a.jpg"}, {"b.jpg"}, {"c.jpg"}, {"d.jpg"}});
    EXPECT_FALSE(run(a));
    EXPECT_TRUE(failedWithDescription()) << errorText.toStdString();
    EXPECT_EQ(newNames(), (QStringList{"01Mar0101.jpg", "01Mar0100.jpg"}));

    // A start date outside the range fails at the first checked row.
    a.start = QDate(99, 1, 1);
    EXPECT_FALSE(run(a));
    EXPECT_TRUE(failedWithDescription());
    EXPECT_EQ(records.Count(), 0);

    // An unknown period fails when the first step is needed.
    a.start = QDate(2026, 1, 1);
    a.period = 'W';
    EXPECT_FALSE(run(a));
    EXPECT_TRUE(failedWithDescription());
    EXPECT_EQ(records.Count(), 1);
}

} // namespace

// With "Date of" on Modified or Taken each row is named from its own time, not a sequence.
TEST_F(DateTest, ItemTimesNameEachRowFromItsModificationOrCaptureTime)
{
    TempFolder dir;
    dir.writeFile("photo.jpg", jpegWithExifTime("2026:12:05 14:03:59"));
    dir.writeFile("clip.mov", quickTimeWithCreation(
                                  QDateTime(QDate(2025, 7, 1), QTime(8, 30)).toSecsSinceEpoch()));
    dir.writeFile("notes.txt", "no metadata");
    // A year the names cannot hold is no capture time, and fails no other row.
    dir.writeFile("year50.jpg", jpegWithExifTime("0050:01:01 10:00:00"));
    const qint64 modified = QDateTime(QDate(2024, 3, 2), QTime(10, 20, 30)).toSecsSinceEpoch();
    grid.clear();
    for (const char *name : {"photo.jpg", "clip.mov", "notes.txt", "year50.jpg"}) {
        GridRow row = makeGridRow({name, true, dir.path()});
        row.modifiedKey = modified;
        grid.appendRow(row);
    }
    parameters.selectedTab = MethodTab::Date;
    DateParameters &d = parameters.date;
    d.cmbDtPart1 = "YYYY";
    d.cmbDtPart2 = "MM";
    d.cmbDtPart3 = "DD";
    d.txtSep1 = d.txtSep2 = "-";
    d.txtDtPrefix = "p";
    d.txtDtSuffix = "s";
    d.txtDtIncrementBy = ""; // the sequence's step is not used, so not converted either

    struct Case
    {
        const char *dateOf;
        const char *time;
        const char *missing; // what a file without a capture time gets
        QStringList expected;
    };
    const Case cases[] = {
        // By default the file without a capture time keeps its name.
        {"Taken",
         "hhnn",
         "Leave unchanged",
         {"p2026-12-05_1403s.jpg", "p2025-07-01_0830s.mov", "notes.txt", "year50.jpg"}},
        {"Taken",
         "None",
         "Use the modification time",
         {"p2026-12-05s.jpg", "p2025-07-01s.mov", "p2024-03-02s.txt", "p2024-03-02s.jpg"}},
        {"Modified",
         "hhnnss",
         "Stop the preview",
         {"p2024-03-02_102030s.jpg", "p2024-03-02_102030s.mov", "p2024-03-02_102030s.txt",
          "p2024-03-02_102030s.jpg"}},
        {"Modified",
         "hh",
         "Leave unchanged",
         {"p2024-03-02_10s.jpg", "p2024-03-02_10s.mov", "p2024-03-02_10s.txt",
          "p2024-03-02_10s.jpg"}},
    };
    for (const Case &c : cases) {
        d.cmbDateOf = c.dateOf;
        d.cmbTimeOfDay = c.time;
        d.cmbDtMissing = c.missing;
        d.txtTimeSep = "_";
        ASSERT_TRUE(ran(runSelectedMethod(context)).ok()) << errorText.toStdString();
        EXPECT_EQ(newNames(), c.expected) << c.dateOf << " " << c.time;
        // Only a file that lacks its capture time says so, and only when dates are taken.
        for (const int r : {3, 4})
            EXPECT_EQ(records.Item(r).Missing.text(),
                      QString(c.dateOf) == "Taken" ? "no capture time" : QString());
        EXPECT_TRUE(records.Item(1).Missing.isEmpty());
    }

    d.cmbDateOf = "Taken";
    d.cmbDtMissing = "Stop the preview";
    EXPECT_FALSE(ran(runSelectedMethod(context)).ok());
    EXPECT_EQ(errorText, "Unable to generate new file name.\r\n\r\nnotes.txt: no capture time.");
}

TEST(ClockShiftTest, ReadsSignedDaysAndTimes)
{
    const std::pair<const char *, std::optional<qint64>> cases[] = {
        {"", 0},
        {"  ", 0},
        {"+1:00", 3600},
        {"1:00", 3600},
        {"-0:30:15", -1815},
        {"+2d", 2 * 86400},
        {"-1d 3:00", -(86400 + 3 * 3600)},
        {"+1D3:05:07", 86400 + 3 * 3600 + 5 * 60 + 7},
        {" +25:00 ", 25 * 3600},
        {"+1:5", std::nullopt},
        {"+1:60", std::nullopt},
        {"+1:00:60", std::nullopt},
        {"+", std::nullopt},
        {"+d", std::nullopt},
        {"1h", std::nullopt},
        {"+1:00 -2d", std::nullopt},
        {"--1:00", std::nullopt},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(parseClockShift(QString::fromUtf8(text)), expected) << text;
}

// A shift corrects the camera's clock before the name is made: across a month's end and a
// leap day as a clock would, whichever zone the machine is in, and modification times alike.
TEST_F(DateTest, ShiftMovesEachTimeBeforeItsNameIsMade)
{
    TempFolder dir;
    dir.writeFile("a.jpg", jpegWithExifTime("2024:02:28 23:30:00"));
    dir.writeFile("b.jpg", jpegWithExifTime("2024:02:29 23:30:00"));
    dir.writeFile("c.jpg", jpegWithExifTime("2026:01:31 23:15:00"));
    dir.writeFile("d.jpg", jpegWithExifTime("2021:03:28 01:30:00"));
    grid.clear();
    for (const char *name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"}) {
        GridRow row = makeGridRow({name, true, dir.path()});
        row.modifiedKey = QDateTime(QDate(2024, 12, 31), QTime(23, 0), Qt::UTC).toSecsSinceEpoch();
        grid.appendRow(row);
    }
    parameters.selectedTab = MethodTab::Date;
    DateParameters &d = parameters.date;
    d.cmbDtPart1 = "YYYY";
    d.cmbDtPart2 = "MM";
    d.cmbDtPart3 = "DD";
    d.txtSep1 = d.txtSep2 = "-";
    d.cmbTimeOfDay = "hhnn";
    d.txtTimeSep = "_";
    struct Case
    {
        const char *dateOf;
        const char *shift;
        QStringList expected;
    };
    const Case cases[] = {
        {"Taken",
         "+1:00",
         {"2024-02-29_0030.jpg", "2024-03-01_0030.jpg", "2026-02-01_0015.jpg",
          "2021-03-28_0230.jpg"}},
        {"Taken",
         "-1d 0:30",
         {"2024-02-27_2300.jpg", "2024-02-28_2300.jpg", "2026-01-30_2245.jpg",
          "2021-03-27_0100.jpg"}},
        {"Modified",
         "+1:00",
         {"2025-01-01_0000.jpg", "2025-01-01_0000.jpg", "2025-01-01_0000.jpg",
          "2025-01-01_0000.jpg"}},
    };
    for (const char *zone : {"Europe/Berlin", "UTC"}) {
        qputenv("TZ", zone);
        tzset();
        for (const Case &c : cases) {
            d.cmbDateOf = c.dateOf;
            d.txtDtShift = c.shift;
            ASSERT_TRUE(ran(runSelectedMethod(context)).ok()) << errorText.toStdString();
            if (QByteArray(zone) == "UTC" || QByteArray(c.dateOf) == "Taken") {
                EXPECT_EQ(newNames(), c.expected) << c.dateOf << " " << c.shift << " " << zone;
            }
        }
    }
    qputenv("TZ", "UTC");
    tzset();

    // A shift past the first year a name holds fails that row alone: it keeps its name.
    dir.writeFile("e.jpg", jpegWithExifTime("0100:01:01 00:30:00"));
    grid.appendRow(makeGridRow({"e.jpg", true, dir.path()}));
    d.cmbDateOf = "Taken";
    d.txtDtShift = "-1:00";
    ASSERT_TRUE(ran(runSelectedMethod(context)).ok()) << errorText.toStdString();
    EXPECT_EQ(newNames(), (QStringList{"2024-02-28_2230.jpg", "2024-02-29_2230.jpg",
                                       "2026-01-31_2215.jpg", "2021-03-28_0030.jpg", "e.jpg"}));
    EXPECT_TRUE(records.Item(5).leftUnchanged());
    EXPECT_EQ(records.Item(5).Missing.text(), "shifted date out of range");

    // A text that is no shift refuses the preview and points at the field.
    d.txtDtShift = "one hour";
    const ValidationResult refused = ValidateMethodParameters(parameters);
    EXPECT_FALSE(refused.status.ok());
    EXPECT_EQ(refused.focusField, "txtDtShift");
    EXPECT_EQ(refused.status.error(), clockShiftRefusal());
    // It is not looked at for a fixed date.
    d.cmbDateOf = "Fixed";
    EXPECT_TRUE(ValidateMethodParameters(parameters).status.ok());
}
