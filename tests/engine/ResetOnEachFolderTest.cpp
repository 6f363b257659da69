#include "engine/ResetOnEachFolder.h"

#include <gtest/gtest.h>

using namespace corvane;

namespace {

const QString kNumber = "Reset Number on each folder";
const QString kDate = "Reset Date on each folder";

struct BoxCase
{
    const char *what;
    ResetOnEachFolderBox before;
    MethodTab tab;
    bool includeSubfolders;
    ResetOnEachFolderBox after;
};

void expectBox(const ResetOnEachFolderBox &box, const BoxCase &c)
{
    EXPECT_EQ(box.visible, c.after.visible) << c.what;
    EXPECT_EQ(box.checked, c.after.checked) << c.what;
    EXPECT_EQ(box.caption.toStdString(), c.after.caption.toStdString()) << c.what;
}

TEST(ResetOnEachFolderTest, TabClickOffersTheBoxToTheMethodsThatRestartPerFolder)
{
    const BoxCase cases[] = {
        {"date with subfolders",
         {false, false, kNumber},
         MethodTab::Date,
         true,
         {true, false, kDate}},
        {"numbering keeps the tick",
         {true, true, kDate},
         MethodTab::AlphaNumeric,
         true,
         {true, true, kNumber}},
        {"without subfolders nothing changes",
         {true, true, kDate},
         MethodTab::AlphaNumeric,
         false,
         {true, true, kDate}},
        {"other methods hide and clear",
         {true, true, kNumber},
         MethodTab::PrefixSuffix,
         true,
         {false, false, kNumber}},
        {"the tag tab numbers tracks with it",
         {true, true, kDate},
         MethodTab::ID3Tag,
         true,
         {true, true, kNumber}},
    };
    for (const BoxCase &c : cases)
        expectBox(resetBoxAfterTabClick(c.before, c.tab, c.includeSubfolders), c);
}

TEST(ResetOnEachFolderTest, SubfolderClickShowsOrWithdrawsTheBox)
{
    const BoxCase cases[] = {
        {"ticked on numbering",
         {false, false, kNumber},
         MethodTab::AlphaNumeric,
         true,
         {true, false, kNumber}},
        // Last shown for the date tab, then hidden, then numbering selected: the caption must not
        // still name the date.
        {"caption follows the tab",
         {false, false, kDate},
         MethodTab::AlphaNumeric,
         true,
         {true, false, kNumber}},
        {"ticked on another method",
         {false, false, kNumber},
         MethodTab::General,
         true,
         {false, false, kNumber}},
        {"cleared", {true, true, kDate}, MethodTab::Date, false, {false, false, kDate}},
    };
    for (const BoxCase &c : cases)
        expectBox(resetBoxAfterSubfolderClick(c.before, c.tab, c.includeSubfolders), c);
}

} // namespace
