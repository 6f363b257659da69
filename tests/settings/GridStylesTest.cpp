#include "settings/GridStyles.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace corvane;

TEST(GridStylesTest, OfferedStylesInListOrder)
{
    QStringList entries;
    for (const GridStyle &style : kGridStyles)
        entries << QString::number(style.code) + "=" + QString(style.name);
    EXPECT_EQ(entries.join(", "),
              "1=Flat, 2=Inset, 3=Raised, 4=Flat Horizontal, 5=Inset Horizontal, "
              "6=Raised Horizontal, 8=Flat Vertical, 9=Inset Vertical, 10=Raised Vertical, "
              "12=Explorer, 13=Excel");
}

TEST(GridStylesTest, StyleNameOfFindsOnlyOfferedCodes)
{
    const std::pair<const char *, const char *> cases[] = {
        {"1", "Flat"},
        {"13", "Excel"},
        {"10", "Raised Vertical"},
        {" 12 ", "Explorer"},
        {"0", ""},
        {"7", ""},
        {"11", ""},
        {"14", ""},
        {"", ""},
        {"x", ""},
        {"1x", ""},
    };
    for (const auto &[text, name] : cases)
        EXPECT_EQ(StyleNameOf(text), name) << text;
}

TEST(GridStylesTest, UnofferedCodesShowAndDrawAsTheDefault)
{
    EXPECT_EQ(offeredStyleCode(9), 9);
    EXPECT_EQ(offeredStyleCode(7), kDefaultGridStyle);
    EXPECT_EQ(offeredStyleCode(99), kDefaultGridStyle);
    EXPECT_EQ(gridLineLookOf(7, 1), gridLineLookOf(1, 1));
}

TEST(GridStylesTest, LinesOfEachStyle)
{
    using R = GridLineLook::Relief;
    struct Case
    {
        quint8 style;
        quint8 showHide;
        GridLineLook look;
    };
    const Case cases[] = {
        {1, 1, {R::Flat, true, true, false}},
        {2, 1, {R::Inset, true, true, false}},
        {3, 1, {R::Raised, true, true, false}},
        {4, 1, {R::Flat, true, false, false}},
        {5, 1, {R::Inset, true, false, false}},
        {6, 1, {R::Raised, true, false, false}},
        {8, 1, {R::Flat, false, true, false}},
        {9, 1, {R::Inset, false, true, false}},
        {10, 1, {R::Raised, false, true, false}},
        {12, 1, {R::Dotted, true, true, false}},
        {13, 1, {R::Flat, true, true, true}},
        // Lines switched off: none, whatever style is kept.
        {13, 0, {}},
        {1, 0, {}},
        {0, 1, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(gridLineLookOf(c.style, c.showHide), c.look)
            << int(c.style) << "/" << int(c.showHide);
}
