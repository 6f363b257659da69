#include "settings/ColorValues.h"

#include <gtest/gtest.h>

using namespace corvane;

TEST(ColorValuesTest, ExplicitColoursAreBlueGreenRed)
{
    EXPECT_EQ(rgbOf(255), (Rgb{255, 0, 0}));
    EXPECT_EQ(rgbOf(0x00FF00), (Rgb{0, 255, 0}));
    EXPECT_EQ(rgbOf(0x123456), (Rgb{0x56, 0x34, 0x12}));
    EXPECT_EQ(colorValueOf({0x56, 0x34, 0x12}), 0x123456);
    EXPECT_EQ(colorValueOf({255, 255, 255}), 0xFFFFFF);
    EXPECT_EQ(colorValueOf({}), 0);
    EXPECT_EQ(systemColorRoleOf(0xFFFFFF), std::nullopt);
    EXPECT_EQ(systemColorRoleOf(0), std::nullopt);
}

TEST(ColorValuesTest, SystemColoursNameDesktopRoles)
{
    using R = SystemColorRole;
    // The values as the settings file stores them.
    const std::pair<ColorValue, R> cases[] = {
        {-2147483640, R::Text},
        {-2147483634, R::HighlightedText},
        {-2147483643, R::Base},
        {-2147483635, R::Highlight},
        {-2147483633, R::Button},
        {systemColor(18), R::ButtonText},
        {systemColor(24), R::ToolTipBase},
        {systemColor(200), R::Window},
    };
    for (const auto &[value, role] : cases)
        EXPECT_EQ(systemColorRoleOf(value), role) << value;
}
