#include "settings/ColorValues.h"

namespace corvane {

Rgb rgbOf(ColorValue value)
{
    const auto bits = static_cast<quint32>(value);
    return {static_cast<quint8>(bits & 0xFFu), static_cast<quint8>((bits >> 8) & 0xFFu),
            static_cast<quint8>((bits >> 16) & 0xFFu)};
}

ColorValue colorValueOf(const Rgb &rgb)
{
    return static_cast<ColorValue>(static_cast<quint32>(rgb.red) |
                                   (static_cast<quint32>(rgb.green) << 8) |
                                   (static_cast<quint32>(rgb.blue) << 16));
}

std::optional<SystemColorRole> systemColorRoleOf(ColorValue value)
{
    if (!isSystemColor(value))
        return std::nullopt;
    // The low byte is the index of the classic desktop colour table.
    switch (static_cast<quint32>(value) & 0xFFu) {
    case 5: // window background
        return SystemColorRole::Base;
    case 6: // window frame
        return SystemColorRole::Dark;
    case 7: // menu text
        return SystemColorRole::WindowText;
    case 8: // window text
        return SystemColorRole::Text;
    case 13: // highlight
        return SystemColorRole::Highlight;
    case 14: // highlighted text
        return SystemColorRole::HighlightedText;
    case 15: // button face
        return SystemColorRole::Button;
    case 16: // button shadow
        return SystemColorRole::Mid;
    case 18: // button text
        return SystemColorRole::ButtonText;
    case 20: // button highlight
        return SystemColorRole::Light;
    case 21: // dark 3D shadow
        return SystemColorRole::Shadow;
    case 22: // 3D light
        return SystemColorRole::Midlight;
    case 23: // tool tip text
        return SystemColorRole::ToolTipText;
    case 24: // tool tip background
        return SystemColorRole::ToolTipBase;
    default:
        return SystemColorRole::Window;
    }
}

} // namespace corvane
